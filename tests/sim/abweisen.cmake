# Runs tarnolo-sim with ARGUMENTE (one string) and expects it to refuse them:
# exit code 2 and MELDUNG in its error output.
separate_arguments(argumente UNIX_COMMAND "${ARGUMENTE}")
execute_process(COMMAND ${SIM} ${argumente} OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 2)
  message(FATAL_ERROR "tarnolo-sim ${ARGUMENTE}: exit code ${ergebnis}, expected 2\n${ausgabe}${fehler}")
endif()
string(FIND "${fehler}" "${MELDUNG}" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "tarnolo-sim ${ARGUMENTE}: expected in the error output: ${MELDUNG}\ngot: ${fehler}")
endif()
