# Window tests: one QtTest program per file test_*.cpp in the
# folders of the Qt rooms, run without
# a display on the offscreen platform.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Svg Multimedia Test)
  file(GLOB TARNOLO_GUI_TESTS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/media/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/store/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/dialogs/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/table/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/test_*.cpp)
  foreach(datei ${TARNOLO_GUI_TESTS})
    get_filename_component(name ${datei} NAME_WE)
    add_executable(${name} ${datei})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    if(TARGET tarnolo_gui)
      target_link_libraries(${name} PRIVATE tarnolo_gui)
    endif()
    if(TARGET pikfeld)
      target_link_libraries(${name} PRIVATE pikfeld)
    endif()
    target_link_libraries(${name} PRIVATE tarnolo_kern Qt6::Widgets Qt6::Svg Qt6::Multimedia Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNOLO_DATEN_DIR=${CMAKE_BINARY_DIR}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endforeach()
endif()

# The start screen's test checks that the build's own values reach the windows.
if(TARGET test_startfenster)
  target_compile_definitions(test_startfenster PRIVATE ERWARTETE_VERSION="${PROJECT_VERSION}"
    ERWARTETE_WEBADRESSE="${TARNOLO_WEBADRESSE}" ERWARTETER_KONTAKT="${TARNOLO_KONTAKT}")
endif()
