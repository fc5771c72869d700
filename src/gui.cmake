# The windows, dialogs, pictures, sound and settings store: everything Qt.
file(GLOB TARNOLO_GUI_QUELLEN CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/media/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/store/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/dialogs/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/help/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/table/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/bauangaben.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/pruefung.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/app/startzeiten.cpp)
file(GLOB TARNOLO_GUI_RESSOURCEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.qrc)
if(TARNOLO_GUI_QUELLEN)
  add_library(tarnolo_gui STATIC ${TARNOLO_GUI_QUELLEN} ${TARNOLO_GUI_RESSOURCEN})
  target_include_directories(tarnolo_gui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(tarnolo_gui PUBLIC tarnolo_kern Qt6::Widgets Qt6::Svg Qt6::Multimedia Qt6::Help)
  if(TARGET pikfeld)
    target_link_libraries(tarnolo_gui PUBLIC pikfeld)
  endif()
  target_compile_definitions(tarnolo_gui PUBLIC TARNOLO_DATEN="${CMAKE_INSTALL_FULL_DATADIR}/tarnolo")
endif()

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp AND TARGET tarnolo_gui)
  add_executable(tarnolo ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(tarnolo PRIVATE tarnolo_gui)
  set_target_properties(tarnolo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  if(TARGET pikfeld)
    # Relative, so that the installed program finds its library under any prefix.
    file(RELATIVE_PATH bis_zur_bibliothek ${CMAKE_INSTALL_FULL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${TARNOLO_BIBLIOTHEK_DIR})
    set_target_properties(tarnolo PROPERTIES INSTALL_RPATH "$ORIGIN/${bis_zur_bibliothek}")
  endif()
  install(TARGETS tarnolo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The build's own values reach the program through one small file, so that a
# new web address or contact recompiles only that file.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/app/bauangaben.cpp PROPERTIES COMPILE_DEFINITIONS
  "TARNOLO_VERSION=\"${PROJECT_VERSION}\";TARNOLO_APP_ID=\"${TARNOLO_APP_ID}\";TARNOLO_WEBADRESSE=\"${TARNOLO_WEBADRESSE}\";TARNOLO_KONTAKT=\"${TARNOLO_KONTAKT}\"")
