# The program's icon for the desktop: the drawing itself as the scalable icon
# and PNG renderings of it in the usual sizes of the hicolor theme. The 16-pixel
# icon comes from the drawing made for that size, which stays readable there.
if(TARNOLO_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
  add_executable(tarnolo-symbol ${CMAKE_CURRENT_SOURCE_DIR}/symbol/main.cpp)
  target_link_libraries(tarnolo-symbol PRIVATE Qt6::Gui Qt6::Svg)

  set(TARNOLO_SYMBOL_GROESSEN 16 32 48 64 128 256 CACHE INTERNAL "")
  set(TARNOLO_SYMBOL_DIR ${CMAKE_BINARY_DIR}/symbole CACHE INTERNAL "")
  set(symbol_dateien)
  foreach(groesse ${TARNOLO_SYMBOL_GROESSEN})
    set(quelle ${CMAKE_SOURCE_DIR}/data/bilder/programm.svg)
    if(groesse EQUAL 16)
      set(quelle ${CMAKE_SOURCE_DIR}/data/bilder/programm16.svg)
    endif()
    set(ziel ${TARNOLO_SYMBOL_DIR}/${groesse}x${groesse}/tarnolo.png)
    add_custom_command(OUTPUT ${ziel}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNOLO_SYMBOL_DIR}/${groesse}x${groesse}
      COMMAND tarnolo-symbol ${quelle} ${groesse} ${ziel}
      DEPENDS tarnolo-symbol ${quelle}
      COMMENT "Rendering the ${groesse} pixel icon"
      VERBATIM)
    list(APPEND symbol_dateien ${ziel})
    install(FILES ${ziel} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
  endforeach()
  add_custom_target(programmsymbole ALL DEPENDS ${symbol_dateien})
  install(FILES ${CMAKE_SOURCE_DIR}/data/bilder/programm.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tarnolo.svg)
endif()
