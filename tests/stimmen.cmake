# The generated wave files: present, playable, of sensible length, audible.
if(DEFINED TARNOLO_STIMMEN)
  add_test(NAME stimmen_dateien
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/stimmen_pruefen.sh ${TARNOLO_STIMMEN_DIR} ${TARNOLO_STIMMEN})
  set_tests_properties(stimmen_dateien PROPERTIES SKIP_RETURN_CODE 77)

  # Each file ends with the silence the player may drop, behind a sound that
  # is the same as when made without it.
  add_test(NAME stimmen_nachlauf
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/nachlauf_pruefen.sh ${TARNOLO_STIMMEN_SKRIPT}
            ${TARNOLO_STIMMEN_DIR} ${TARNOLO_STIMMEN_NACHLAUF_MS} ${TARNOLO_STIMMEN})
  set_tests_properties(stimmen_nachlauf PROPERTIES SKIP_RETURN_CODE 77)

  # The spoken phrases in English: the same checks, and each one its own
  # recording, not the German file, with no noise made a second time.
  add_test(NAME stimmen_dateien_en
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/stimmen_pruefen.sh ${TARNOLO_STIMMEN_EN_DIR}
            ${TARNOLO_STIMMEN_GESPROCHEN})
  set_tests_properties(stimmen_dateien_en PROPERTIES SKIP_RETURN_CODE 77)
  add_test(NAME stimmen_nachlauf_en
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/nachlauf_pruefen.sh ${TARNOLO_STIMMEN_SKRIPT}
            ${TARNOLO_STIMMEN_EN_DIR} ${TARNOLO_STIMMEN_NACHLAUF_MS} ${TARNOLO_STIMMEN_GESPROCHEN})
  set_tests_properties(stimmen_nachlauf_en PROPERTIES SKIP_RETURN_CODE 77 ENVIRONMENT SPRACHE=en)
  add_test(NAME stimmen_sprachen
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/sprachen_pruefen.sh ${TARNOLO_STIMMEN_DIR}
            ${TARNOLO_STIMMEN_EN_DIR} ${TARNOLO_STIMMEN_GESPROCHEN})
  set_tests_properties(stimmen_sprachen PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The same sounds recorded as the game plays them, through a private
# PulseAudio server's null sink; skipped where no such server can run.
if(DEFINED TARNOLO_STIMMEN AND TARGET tarnolo_media)
  add_executable(klang_spielen ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/klang_spielen.cpp)
  target_link_libraries(klang_spielen PRIVATE tarnolo_media)
  add_test(NAME stimmen_aufnahme
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/aufnahme_pruefen.sh $<TARGET_FILE:klang_spielen>
            ${TARNOLO_STIMMEN_DIR} Fehlbedient Troet1 Ding2 Schneider:warten)
  set_tests_properties(stimmen_aufnahme PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
