# The wave files of the "Stimmen" folder, made at build time beside the
# program, and the spoken ones in English in its subfolder "en" (the noises
# are the same in both languages and exist once). Without espeak-ng or sox the build still succeeds: the script
# names the files it could not make and tries again at the next build.
# The folder, the names, the silence at the end and the script are cached
# so that the tests see them too.
set(TARNOLO_STIMMEN_DIR ${TARNOLO_DATEN_DIR}/Stimmen CACHE INTERNAL "")
set(TARNOLO_STIMMEN
  Karo Herz Pik Kreuz Schellen Rot Gruen Eicheln Grand Buben Schneider
  IchProbier WirSpielen Ding1 Ding2 Troet1 Troet2 Fehlbedient
  CACHE INTERNAL "")
set(TARNOLO_STIMMEN_EN_DIR ${TARNOLO_STIMMEN_DIR}/en CACHE INTERNAL "")
set(TARNOLO_STIMMEN_GESPROCHEN
  Karo Herz Pik Kreuz Schellen Rot Gruen Eicheln Grand Buben Schneider IchProbier WirSpielen
  CACHE INTERNAL "")
# Digital silence at the end of every file. Qt 6.4's sound effect closes its
# stream while the sound server still holds the last 90 to 120 ms of the
# file (measured on PulseAudio and PipeWire by recording a null sink), so
# those would never be heard; 200 ms leaves a margin. The wait for a phrase
# ends at the latest after the file's length, that is the sound plus this.
set(TARNOLO_STIMMEN_NACHLAUF_MS 200 CACHE INTERNAL "")
set(stimmen_dateien)
foreach(name ${TARNOLO_STIMMEN})
  list(APPEND stimmen_dateien ${TARNOLO_STIMMEN_DIR}/${name}.wav)
endforeach()
set(stimmen_dateien_en)
foreach(name ${TARNOLO_STIMMEN_GESPROCHEN})
  list(APPEND stimmen_dateien_en ${TARNOLO_STIMMEN_EN_DIR}/${name}.wav)
endforeach()

set(TARNOLO_STIMMEN_SKRIPT ${CMAKE_CURRENT_SOURCE_DIR}/stimmen/stimmen_erzeugen.sh CACHE INTERNAL "")
set(stimmen_skript ${TARNOLO_STIMMEN_SKRIPT})
add_custom_command(
  OUTPUT ${TARNOLO_STIMMEN_DIR}/.vollstaendig
  BYPRODUCTS ${stimmen_dateien}
  COMMAND bash ${stimmen_skript} ${TARNOLO_STIMMEN_DIR} ${TARNOLO_STIMMEN_NACHLAUF_MS}
  DEPENDS ${stimmen_skript}
  COMMENT "Stimmen und Geräusche erzeugen"
  VERBATIM)
add_custom_command(
  OUTPUT ${TARNOLO_STIMMEN_EN_DIR}/.vollstaendig
  BYPRODUCTS ${stimmen_dateien_en}
  COMMAND bash ${stimmen_skript} ${TARNOLO_STIMMEN_EN_DIR} ${TARNOLO_STIMMEN_NACHLAUF_MS} en
  DEPENDS ${stimmen_skript}
  COMMENT "Stimmen auf Englisch erzeugen"
  VERBATIM)
add_custom_target(stimmen ALL DEPENDS ${TARNOLO_STIMMEN_DIR}/.vollstaendig ${TARNOLO_STIMMEN_EN_DIR}/.vollstaendig)

# The folders exist even when nothing could be made, so installing never
# fails; the English files are installed with the folder, in their subfolder.
file(MAKE_DIRECTORY ${TARNOLO_STIMMEN_EN_DIR})
install(DIRECTORY ${TARNOLO_STIMMEN_DIR}/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnolo/Stimmen
  FILES_MATCHING PATTERN "*.wav")
