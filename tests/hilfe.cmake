# The help: the built collections of both languages with their pages, links,
# contents, keywords and search; the worked examples of the pages scored by
# tarnolo-sim; the help window opened from the menus. One QtTest program per file tests/ui/help/test_*.cpp.
if(TARNOLO_GUI AND DEFINED TARNOLO_HILFE_QHC)
  file(GLOB TARNOLO_HILFE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/help/test_*.cpp)
  foreach(datei ${TARNOLO_HILFE_TESTS})
    tarnolo_qt_test(${datei})
    get_filename_component(name ${datei} NAME_WE)
    target_compile_definitions(${name} PRIVATE
      TARNOLO_HILFE_SEITEN="${TARNOLO_HILFE_SEITEN}"
      TARNOLO_HILFE_QHC="${TARNOLO_HILFE_QHC}"
      TARNOLO_HILFE_EN_SEITEN="${TARNOLO_HILFE_EN_SEITEN}"
      TARNOLO_HILFE_EN_QHC="${TARNOLO_HILFE_EN_QHC}"
      TARNOLO_HILFE_BEISPIELE="${CMAKE_CURRENT_SOURCE_DIR}/ui/help/beispiele"
      TARNOLO_SIM="$<TARGET_FILE:tarnolo-sim>")
    add_dependencies(${name} hilfe tarnolo-sim)
  endforeach()
endif()
