# tarnolo-startzeit: the start-up phases of the game, timed over several runs.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  add_executable(tarnolo-startzeit ${CMAKE_CURRENT_SOURCE_DIR}/startzeit/main.cpp)
  target_link_libraries(tarnolo-startzeit PRIVATE Qt6::Core)
endif()
