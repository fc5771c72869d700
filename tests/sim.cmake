# Reference positions for tarnolo-sim: each file in computer/stellungen names
# its call and the expected answer in a first line "# sim: ARGS -> ANSWER".
file(GLOB TARNOLO_STELLUNGEN CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/computer/stellungen/*.txt)
foreach(datei ${TARNOLO_STELLUNGEN})
  get_filename_component(name ${datei} NAME_WE)
  file(STRINGS ${datei} kopf LIMIT_COUNT 1 REGEX "^# sim: ")
  if(NOT kopf MATCHES "^# sim: (.*) -> (.*)$")
    message(FATAL_ERROR "${datei}: the first line must read \"# sim: ARGS -> ANSWER\"")
  endif()
  separate_arguments(argumente UNIX_COMMAND "${CMAKE_MATCH_1}")
  set(antwort "${CMAKE_MATCH_2}")
  add_test(NAME stellung_${name} COMMAND tarnolo-sim ${argumente}
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/computer/stellungen)
  set_tests_properties(stellung_${name} PROPERTIES PASS_REGULAR_EXPRESSION "(^|\n|: )${antwort}[\n ]")
endforeach()
