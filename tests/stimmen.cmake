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
endif()
