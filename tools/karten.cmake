# The card faces: rendered at build time from the KDE card decks of Debian's
# kdegames-card-data-kf5 (GPL-2+) into the face files beside the program: per
# card set the large faces (3x), the plain ones (1x), and the large ones
# reduced to 2x, which the game decodes instead of the large ones where a card
# needs at most twice its plain pixels.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
  find_file(TARNOLO_DECK_DEUTSCH german.svgz
    PATHS /usr/share/carddecks/svg-xskat-german NO_DEFAULT_PATH
    DOC "The XSkat German card deck (SVG)")
  find_file(TARNOLO_DECK_FRANZOESISCH paris.svgz
    PATHS /usr/share/carddecks/svg-gm-paris NO_DEFAULT_PATH
    DOC "The Paris French card deck (SVG)")

  # The plain faces are cut from the large ones by the game's own code.
  add_library(tarnolo_kartendeck STATIC ${CMAKE_CURRENT_SOURCE_DIR}/karten/kartendeck.cpp
    ${CMAKE_SOURCE_DIR}/src/media/gesichterbogen.cpp)
  target_include_directories(tarnolo_kartendeck PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/karten ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(tarnolo_kartendeck PUBLIC Qt6::Gui Qt6::Svg)

  add_executable(tarnolo-karten ${CMAKE_CURRENT_SOURCE_DIR}/karten/main.cpp)
  target_link_libraries(tarnolo-karten PRIVATE tarnolo_kartendeck)

  if(TARNOLO_DECK_DEUTSCH AND TARNOLO_DECK_FRANZOESISCH)
    set(TARNOLO_GESICHTER
      ${CMAKE_BINARY_DIR}/FACE24GD.DLL ${CMAKE_BINARY_DIR}/FACE2XGD.DLL ${CMAKE_BINARY_DIR}/FACES_D.DLL
      ${CMAKE_BINARY_DIR}/FACE24GF.DLL ${CMAKE_BINARY_DIR}/FACE2XGF.DLL ${CMAKE_BINARY_DIR}/FACES_F.DLL)
    add_custom_command(OUTPUT ${TARNOLO_GESICHTER}
      COMMAND tarnolo-karten ${CMAKE_BINARY_DIR} ${TARNOLO_DECK_DEUTSCH} ${TARNOLO_DECK_FRANZOESISCH}
      DEPENDS tarnolo-karten ${TARNOLO_DECK_DEUTSCH} ${TARNOLO_DECK_FRANZOESISCH}
      COMMENT "Rendering the card faces"
      VERBATIM)
    add_custom_target(kartengesichter ALL DEPENDS ${TARNOLO_GESICHTER})
    install(FILES ${TARNOLO_GESICHTER} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnolo)
  else()
    message(WARNING "The KDE card decks are missing (package kdegames-card-data-kf5): no card faces are built")
  endif()
endif()
