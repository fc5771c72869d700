# The help: the German pages of data/hilfe, with the symbol pictures they
# show, are gathered in the build tree and compiled by Qt Help's
# qhelpgenerator into the documentation tarnolo.qch and the collection
# tarnolo.qhc beside the program. A page or picture that is missing, or a link
# that points nowhere, stops the build.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Help ToolsTools)

  set(hilfe_quelle ${CMAKE_SOURCE_DIR}/data/hilfe)
  set(hilfe_bau ${CMAKE_BINARY_DIR}/hilfe-quelle)
  file(GLOB hilfe_seiten CONFIGURE_DEPENDS ${hilfe_quelle}/*.html ${hilfe_quelle}/*.css)
  # The pictures the pages show are the program's own symbols.
  file(GLOB hilfe_bilder CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/bilder/*.svg)

  set(TARNOLO_HILFE_QCH ${TARNOLO_DATEN_DIR}/tarnolo.qch CACHE INTERNAL "")
  set(TARNOLO_HILFE_QHC ${TARNOLO_DATEN_DIR}/tarnolo.qhc CACHE INTERNAL "")
  set(TARNOLO_HILFE_SEITEN ${hilfe_quelle} CACHE INTERNAL "")

  add_custom_command(OUTPUT ${TARNOLO_HILFE_QCH}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${hilfe_bau}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${hilfe_bau}/bilder
    COMMAND ${CMAKE_COMMAND} -E copy ${hilfe_seiten} ${hilfe_quelle}/tarnolo.qhp ${hilfe_bau}
    COMMAND ${CMAKE_COMMAND} -E copy ${hilfe_bilder} ${hilfe_bau}/bilder
    COMMAND Qt6::qhelpgenerator -c ${hilfe_bau}/tarnolo.qhp -o ${TARNOLO_HILFE_QCH}
    DEPENDS ${hilfe_seiten} ${hilfe_bilder} ${hilfe_quelle}/tarnolo.qhp
    COMMENT "Hilfeseiten übersetzen (tarnolo.qch)"
    VERBATIM)
  # The collection registers the documentation by a path relative to itself,
  # so both lie in the same folder, also when installed.
  configure_file(${hilfe_quelle}/tarnolo.qhcp ${CMAKE_BINARY_DIR}/tarnolo.qhcp COPYONLY)
  add_custom_command(OUTPUT ${TARNOLO_HILFE_QHC}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TARNOLO_HILFE_QHC}
    COMMAND Qt6::qhelpgenerator ${CMAKE_BINARY_DIR}/tarnolo.qhcp -o ${TARNOLO_HILFE_QHC}
    DEPENDS ${TARNOLO_HILFE_QCH} ${hilfe_quelle}/tarnolo.qhcp
    COMMENT "Hilfesammlung anlegen (tarnolo.qhc)"
    VERBATIM)
  add_custom_target(hilfe ALL DEPENDS ${TARNOLO_HILFE_QCH} ${TARNOLO_HILFE_QHC})
  install(FILES ${TARNOLO_HILFE_QCH} ${TARNOLO_HILFE_QHC} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnolo)
endif()
