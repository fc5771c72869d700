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
