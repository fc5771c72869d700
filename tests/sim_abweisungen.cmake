# Command lines and position files tarnolo-sim must refuse, each as
# "name|arguments|what the message says": exit code 2, nothing run.
set(sim_dateien ${CMAKE_CURRENT_SOURCE_DIR}/sim)
set(TARNOLO_SIM_ABWEISUNGEN
  "spiele_negativ|--spiele -1|--spiele takes a whole number from 1 to 1000000000, not '-1'"
  "spiele_null|--spiele 0|--spiele takes a whole number from 1"
  "spiele_mit_rest|--spiele 12abc|not '12abc'"
  "spiele_exponent|--spiele 1e3|not '1e3'"
  "partien_negativ|--partie --partien -5|--partien takes a whole number from 1 to 1000000000, not '-5'"
  "seed_negativ|--seed -1|--seed takes a whole number from 0 to 18446744073709551615, not '-1'"
  "seed_zu_gross|--seed 18446744073709551616|--seed takes a whole number"
  "punkte_zu_gross|--partie --punkte 1000000|--punkte takes a whole number from 1 to 999999, not '1000000'"
  "punkte_null|--partie --punkte 0|--punkte takes a whole number from 1 to 999999"
  "staerke_ausserhalb|--stellung x --staerke 9|--staerke takes a whole number from 1 to"
  "trumpfwahl_verkehrt|--stellung x --trumpfwahl 20 9|--trumpfwahl takes a whole number from 20 to 32, not '9'"
  "unbekannt|--schnell|unknown or incomplete argument '--schnell'"
  "ohne_wert|--spiele|unknown or incomplete argument '--spiele'"
  "stellung_ordner|--stellung ${sim_dateien}|is a folder, not a position file"
  "stellung_fehlt|--stellung ${sim_dateien}/fehlt.txt|cannot be read"
  "oben_verdeckt|--stellung ${sim_dateien}/oben_verdeckt.txt|line 4: slot 21: an upper card is never covered once trump is named"
  "bewerten_ordner|--stellung ${sim_dateien} --bewerten|is a folder"
  "bewerten_augen|--stellung ${sim_dateien}/augen_110.txt --bewerten|add up to 120, not 110")
foreach(fall ${TARNOLO_SIM_ABWEISUNGEN})
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 name)
  list(GET teile 1 argumente)
  list(GET teile 2 meldung)
  add_test(NAME sim_abweisen_${name}
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:tarnolo-sim> "-DARGUMENTE=${argumente}"
                   "-DMELDUNG=${meldung}" -P ${sim_dateien}/abweisen.cmake)
endforeach()
