# Each fuzz target, linked with a plain driver instead of libFuzzer, runs over
# the seeds its fuzz runs start from. So the quick suite builds the targets
# with the ordinary compiler and a change that breaks one fails here, not only
# in the thorough checks.
set(TARNOLO_STELLUNG_SAAT ${CMAKE_CURRENT_SOURCE_DIR}/computer/stellungen ${CMAKE_CURRENT_SOURCE_DIR}/model/bewertungen)
set(TARNOLO_FUZZ_SAAT_fuzz_stellung ${TARNOLO_STELLUNG_SAAT})
set(TARNOLO_FUZZ_SAAT_fuzz_bewertung ${TARNOLO_STELLUNG_SAAT})
set(TARNOLO_FUZZ_SAAT_fuzz_protokoll ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/protokolle)
set(TARNOLO_FUZZ_SAAT_fuzz_optionen ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/speicher)
foreach(ziel fuzz_stellung fuzz_optionen fuzz_bewertung fuzz_protokoll)
  add_executable(${ziel}_saat ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${ziel}.cpp
                              ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/saat_treiber.cpp)
  target_link_libraries(${ziel}_saat PRIVATE tarnolo_kern)
  target_include_directories(${ziel}_saat PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  add_test(NAME ${ziel}_saat COMMAND ${ziel}_saat ${TARNOLO_FUZZ_SAAT_${ziel}})
endforeach()
