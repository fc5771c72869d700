# Runs `tarnolo-sim --stellung DATEI --bewerten` and compares its one line with
# the line the position file names in its first line "# bewerten: ...".
file(READ ${DATEI} inhalt)
string(REGEX MATCH "^# bewerten: [^\n]*" kopf "${inhalt}")
string(REGEX REPLACE "^# bewerten: " "" erwartet "${kopf}")
execute_process(COMMAND ${SIM} --stellung ${DATEI} --bewerten
                OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE ergebnis
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT ergebnis EQUAL 0 OR NOT ausgabe STREQUAL erwartet)
  message(FATAL_ERROR "expected: ${erwartet}\ngot:      ${ausgabe}\n${fehler}")
endif()
