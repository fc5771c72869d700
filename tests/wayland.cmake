# The game on a Wayland desktop: the test program runs under a headless
# weston that unter_weston.sh starts for it and ends afterwards. A machine
# where weston cannot start reports the test as skipped, with the reason.
if(TARNOLO_GUI)
  add_executable(test_wayland ${CMAKE_CURRENT_SOURCE_DIR}/wayland/test_wayland.cpp)
  set_target_properties(test_wayland PROPERTIES AUTOMOC ON)
  target_include_directories(test_wayland PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_wayland PRIVATE tarnolo_gui pikfeld Qt6::Test)
  target_precompile_headers(test_wayland REUSE_FROM tarnolo_qt_test_pch)
  add_test(NAME test_wayland COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland/unter_weston.sh $<TARGET_FILE:test_wayland>)
  set_tests_properties(test_wayland PROPERTIES
    ENVIRONMENT "TARNOLO_DATEN_DIR=${CMAKE_BINARY_DIR}"
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TIMEOUT 180
    SKIP_REGULAR_EXPRESSION "SKIP   : TestWayland::initTestCase")
endif()
