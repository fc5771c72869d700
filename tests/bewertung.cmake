# Scoring finished positions through tarnolo-sim: each file's first line names
# the exact answer.
file(GLOB TARNOLO_BEWERTUNGEN CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/model/bewertungen/*.txt)
foreach(datei ${TARNOLO_BEWERTUNGEN})
  get_filename_component(name ${datei} NAME_WE)
  add_test(NAME bewerten_${name}
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:tarnolo-sim> -DDATEI=${datei}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/model/bewertungen/vergleichen.cmake)
endforeach()
