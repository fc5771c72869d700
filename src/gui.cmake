# The rooms with Qt: pictures and sound, the settings store, the windows and
# the program itself.
tarnolo_raum(tarnolo_media media tarnolo_flow Qt6::Widgets Qt6::Svg Qt6::Multimedia)
target_sources(tarnolo_media PRIVATE ${CMAKE_SOURCE_DIR}/data/bilder.qrc)
target_compile_definitions(tarnolo_media PUBLIC TARNOLO_DATEN="${CMAKE_INSTALL_FULL_DATADIR}/tarnolo")
tarnolo_raum(tarnolo_store store tarnolo_flow Qt6::Core)
tarnolo_raum(tarnolo_ui_dialogs ui/dialogs tarnolo_media pikfeld Qt6::Concurrent Qt6::Charts)
tarnolo_raum(tarnolo_ui_help ui/help tarnolo_media Qt6::Help)
tarnolo_raum(tarnolo_ui_table ui/table tarnolo_ui_dialogs tarnolo_ui_help)
tarnolo_raum(tarnolo_app app tarnolo_ui_table tarnolo_store)
# The build's own values reach the program through one small file, so that a
# new web address or contact recompiles only that file.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/app/bauangaben.cpp PROPERTIES COMPILE_DEFINITIONS
  "TARNOLO_VERSION=\"${PROJECT_VERSION}\";TARNOLO_APP_ID=\"${TARNOLO_APP_ID}\";TARNOLO_WEBADRESSE=\"${TARNOLO_WEBADRESSE}\";TARNOLO_KONTAKT=\"${TARNOLO_KONTAKT}\"")
# Everything with Qt in one name, for the window tests.
add_library(tarnolo_gui INTERFACE)
target_link_libraries(tarnolo_gui INTERFACE tarnolo_app)

add_executable(tarnolo ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
target_link_libraries(tarnolo PRIVATE tarnolo_app)
set_target_properties(tarnolo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# Relative, so that the installed program finds its library under any prefix.
file(RELATIVE_PATH bis_zur_bibliothek ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${TARNOLO_BIBLIOTHEK_DIR})
set_target_properties(tarnolo PROPERTIES INSTALL_RPATH "$ORIGIN/${bis_zur_bibliothek}")
install(TARGETS tarnolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program's English: German is the language its texts are written in,
# i18n/tarnolo_en.ts holds their English, and the compiled catalogue is built
# into the program (":/i18n/tarnolo_en.qm"). The target update_translations
# collects new texts from every room into it; the test "uebersetzung_vollstaendig"
# fails while a text has no English or an English entry lost its text.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB_RECURSE tarnolo_texte CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
set(TARNOLO_LUPDATE_OPTIONEN -locations none -source-language de -target-language en
  -tr-function-alias translate+=Uebersetzen,QT_TRANSLATE_NOOP+=TARNOLO_TEXT CACHE INTERNAL "")
set(TARNOLO_UEBERSETZUNG ${CMAKE_SOURCE_DIR}/i18n/tarnolo_en.ts CACHE INTERNAL "")
qt_add_translations(tarnolo_app
  TS_FILES ${TARNOLO_UEBERSETZUNG}
  SOURCES ${tarnolo_texte}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS ${TARNOLO_LUPDATE_OPTIONEN} -no-obsolete
  LRELEASE_OPTIONS -silent)
