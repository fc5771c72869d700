# The installed game and its Debian package: the menu entry and AppStream
# description before the validators, an installation moved to another place
# and started from there, and the package against the installation. A
# sanitizer build is never installed, so these run only in plain builds.
if(TARNOLO_GUI AND TARGET tarnolo AND NOT TARNOLO_SANITIZE)
  set(paket_skripte ${CMAKE_CURRENT_SOURCE_DIR}/paket)

  add_test(NAME desktop_dateien
    COMMAND bash ${paket_skripte}/desktop_pruefen.sh ${TARNOLO_DESKTOP_DATEI} ${TARNOLO_METAINFO_DATEI}
            ${CMAKE_SOURCE_DIR}/data/bildschirmfotos ${TARNOLO_WEBADRESSE})

  add_test(NAME installation
    COMMAND bash ${paket_skripte}/installation_pruefen.sh ${CMAKE_BINARY_DIR} ${TARNOLO_STIMMEN})
  string(REPLACE ";" " " symbolgroessen "${TARNOLO_SYMBOL_GROESSEN}")
  string(REPLACE ";" " " stimmen_en "${TARNOLO_STIMMEN_GESPROCHEN}")
  set_tests_properties(installation PROPERTIES ENVIRONMENT
    "CMAKE=${CMAKE_COMMAND};STIMMEN_EN=${stimmen_en};BINDIR=${CMAKE_INSTALL_BINDIR};BIBLIOTHEK_DIR=${TARNOLO_BIBLIOTHEK_DIR};DATADIR=${CMAKE_INSTALL_DATADIR};MANDIR=${CMAKE_INSTALL_MANDIR};ID=${TARNOLO_APP_ID};SYMBOLGROESSEN=${symbolgroessen};EINGEBAUT=${CMAKE_INSTALL_FULL_DATADIR}/tarnolo")

  add_test(NAME debian_paket COMMAND bash ${paket_skripte}/paket_pruefen.sh ${CMAKE_BINARY_DIR}
                                    "${TARNOLO_WEBADRESSE}" "${TARNOLO_KONTAKT}")
  set_tests_properties(debian_paket PROPERTIES ENVIRONMENT "CMAKE=${CMAKE_COMMAND};CPACK=${CMAKE_CPACK_COMMAND}")
endif()
