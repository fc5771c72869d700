# Every text the user sees has its English, and no English is left over. The
# include path lets lupdate name a class's texts by its namespace, as tr()
# looks them up.
if(DEFINED TARNOLO_UEBERSETZUNG)
  add_test(NAME uebersetzung_vollstaendig
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/i18n/uebersetzung_pruefen.sh $<TARGET_FILE:Qt6::lupdate>
            ${TARNOLO_UEBERSETZUNG} ${CMAKE_SOURCE_DIR}/src ${TARNOLO_LUPDATE_OPTIONEN}
            -I ${CMAKE_SOURCE_DIR}/src)
endif()
