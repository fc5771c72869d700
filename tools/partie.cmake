# tarnolo-sim plays whole matches and scores finished positions. With Qt it
# can keep the match in the program's own settings store, so that a crash
# test looks at the very file the game writes.
target_sources(tarnolo-sim PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/sim/partie.cpp
                                   ${CMAKE_CURRENT_SOURCE_DIR}/sim/partie_aufruf.cpp)
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  target_sources(tarnolo-sim PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/sim/echterspeicher_qt.cpp
                                     ${CMAKE_SOURCE_DIR}/src/store/speicher.cpp)
  target_link_libraries(tarnolo-sim PRIVATE Qt6::Core)
else()
  target_sources(tarnolo-sim PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/sim/echterspeicher_ohne.cpp)
endif()
