# The help: the built collection with its pages, links, contents, keywords
# and search; the worked examples of the pages scored by tarnolo-sim; the help
# window opened from the menus. One QtTest program per file tests/ui/help/test_*.cpp.
if(TARNOLO_GUI AND DEFINED TARNOLO_HILFE_QHC)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Help Test)
  file(GLOB TARNOLO_HILFE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/help/test_*.cpp)
  foreach(datei ${TARNOLO_HILFE_TESTS})
    get_filename_component(name ${datei} NAME_WE)
    add_executable(${name} ${datei})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE tarnolo_gui Qt6::Help Qt6::Test)
    target_compile_definitions(${name} PRIVATE
      TARNOLO_HILFE_SEITEN="${TARNOLO_HILFE_SEITEN}"
      TARNOLO_HILFE_QHC="${TARNOLO_HILFE_QHC}"
      TARNOLO_HILFE_BEISPIELE="${CMAKE_CURRENT_SOURCE_DIR}/ui/help/beispiele"
      TARNOLO_SIM="$<TARGET_FILE:tarnolo-sim>")
    add_dependencies(${name} hilfe tarnolo-sim)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNOLO_DATEN_DIR=${CMAKE_BINARY_DIR}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endforeach()
endif()
