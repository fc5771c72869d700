# Window tests: one QtTest program per file test_*.cpp in the folders of the
# Qt rooms, run without a display on the offscreen platform. They share one
# precompiled header of Qt's widgets and test library.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Svg Multimedia Help Concurrent Charts Test)
  add_library(tarnolo_qt_test_pch OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/qt_test_pch.cpp)
  target_link_libraries(tarnolo_qt_test_pch PRIVATE tarnolo_gui pikfeld Qt6::Test)
  target_precompile_headers(tarnolo_qt_test_pch PRIVATE <QtTest/QtTest> <QtWidgets/QtWidgets>)

  function(tarnolo_qt_test datei)
    get_filename_component(name ${datei} NAME_WE)
    add_executable(${name} ${datei})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE tarnolo_gui pikfeld Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM tarnolo_qt_test_pch)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNOLO_DATEN_DIR=${CMAKE_BINARY_DIR}"
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endfunction()

  file(GLOB TARNOLO_GUI_TESTS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/cardcontrol/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/media/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/store/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/dialogs/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/table/test_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/app/test_*.cpp)
  foreach(datei ${TARNOLO_GUI_TESTS})
    tarnolo_qt_test(${datei})
  endforeach()
endif()

# The start screen's test checks that the build's own values reach the windows.
if(TARGET test_startfenster)
  target_compile_definitions(test_startfenster PRIVATE ERWARTETE_VERSION="${PROJECT_VERSION}"
    ERWARTETE_WEBADRESSE="${TARNOLO_WEBADRESSE}" ERWARTETER_KONTAKT="${TARNOLO_KONTAKT}")
endif()
