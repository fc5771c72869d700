# The help: the German pages of data/hilfe and the English ones of
# data/hilfe/en, with the style sheets and the symbol pictures they show, are
# gathered in the build tree and compiled by Qt Help's qhelpgenerator, each
# language into its own documentation (tarnolo.qch, tarnolo_en.qch) and
# collection (tarnolo.qhc, tarnolo_en.qhc) beside the program. Both languages
# keep the same page names and anchors, so the program opens a topic by one
# name in either. A page or picture that is missing, or a link that points
# nowhere, stops the build.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Help ToolsTools)

  set(hilfe_quelle ${CMAKE_SOURCE_DIR}/data/hilfe)
  # The style sheets are shared: the light one and the dark one apply to the
  # pages of every language.
  file(GLOB hilfe_stile CONFIGURE_DEPENDS ${hilfe_quelle}/*.css)
  # The pictures the pages show are the program's own symbols.
  file(GLOB hilfe_bilder CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/bilder/*.svg)

  # Compiles the pages of `quelle` with the project `name`.qhp and the
  # collection project `name`.qhcp into `name`.qch and `name`.qhc.
  function(tarnolo_hilfe_uebersetzen name quelle qch qhc)
    set(bau ${CMAKE_BINARY_DIR}/hilfe-quelle/${name})
    file(GLOB seiten CONFIGURE_DEPENDS ${quelle}/*.html)
    add_custom_command(OUTPUT ${qch}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${bau}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${bau}/bilder
      COMMAND ${CMAKE_COMMAND} -E copy ${seiten} ${hilfe_stile} ${quelle}/${name}.qhp ${bau}
      COMMAND ${CMAKE_COMMAND} -E copy ${hilfe_bilder} ${bau}/bilder
      COMMAND Qt6::qhelpgenerator -c ${bau}/${name}.qhp -o ${qch}
      DEPENDS ${seiten} ${hilfe_stile} ${hilfe_bilder} ${quelle}/${name}.qhp
      COMMENT "Compiling the help pages (${name}.qch)"
      VERBATIM)
    # The collection registers the documentation by a path relative to
    # itself, so both lie in the same folder, also when installed.
    configure_file(${quelle}/${name}.qhcp ${CMAKE_BINARY_DIR}/${name}.qhcp COPYONLY)
    add_custom_command(OUTPUT ${qhc}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${qhc}
      COMMAND Qt6::qhelpgenerator ${CMAKE_BINARY_DIR}/${name}.qhcp -o ${qhc}
      DEPENDS ${qch} ${quelle}/${name}.qhcp
      COMMENT "Making the help collection (${name}.qhc)"
      VERBATIM)
  endfunction()

  set(TARNOLO_HILFE_QCH ${TARNOLO_DATEN_DIR}/tarnolo.qch CACHE INTERNAL "")
  set(TARNOLO_HILFE_QHC ${TARNOLO_DATEN_DIR}/tarnolo.qhc CACHE INTERNAL "")
  set(TARNOLO_HILFE_SEITEN ${hilfe_quelle} CACHE INTERNAL "")
  set(TARNOLO_HILFE_EN_QCH ${TARNOLO_DATEN_DIR}/tarnolo_en.qch CACHE INTERNAL "")
  set(TARNOLO_HILFE_EN_QHC ${TARNOLO_DATEN_DIR}/tarnolo_en.qhc CACHE INTERNAL "")
  set(TARNOLO_HILFE_EN_SEITEN ${hilfe_quelle}/en CACHE INTERNAL "")

  tarnolo_hilfe_uebersetzen(tarnolo ${hilfe_quelle} ${TARNOLO_HILFE_QCH} ${TARNOLO_HILFE_QHC})
  tarnolo_hilfe_uebersetzen(tarnolo_en ${TARNOLO_HILFE_EN_SEITEN} ${TARNOLO_HILFE_EN_QCH} ${TARNOLO_HILFE_EN_QHC})
  add_custom_target(hilfe ALL DEPENDS ${TARNOLO_HILFE_QCH} ${TARNOLO_HILFE_QHC} ${TARNOLO_HILFE_EN_QCH}
                                      ${TARNOLO_HILFE_EN_QHC})
  install(FILES ${TARNOLO_HILFE_QCH} ${TARNOLO_HILFE_QHC} ${TARNOLO_HILFE_EN_QCH} ${TARNOLO_HILFE_EN_QHC}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnolo)
endif()
