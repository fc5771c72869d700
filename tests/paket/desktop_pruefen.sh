#!/usr/bin/env bash
# The menu entry and the AppStream description as the desktop's own
# validators see them. desktop-file-validate must not even give a hint;
# appstreamcli fails on warnings and errors.
#
# Usage: desktop_pruefen.sh DESKTOP-FILE METAINFO-FILE SCREENSHOT-FOLDER
set -uo pipefail
desktop=${1:?Menüeintrag fehlt}
metainfo=${2:?Metainfo fehlt}
fotos=${3:?Ordner der Bildschirmfotos fehlt}
schlecht=0

ausgabe=$(desktop-file-validate "$desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$ausgabe" ]; then
  echo "$ausgabe"
  echo "FEHLER desktop-file-validate beanstandet $(basename "$desktop")"
  schlecht=1
fi
if ! appstreamcli validate --no-net "$metainfo"; then
  echo "FEHLER appstreamcli beanstandet $(basename "$metainfo")"
  schlecht=1
fi

# The description launches this very menu entry and provides the program
# the entry starts.
id=$(basename "$desktop")
grep -q "<launchable type=\"desktop-id\">$id</launchable>" "$metainfo" ||
  { echo "FEHLER die Metainfo startet nicht $id"; schlecht=1; }
programm=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
grep -q "<binary>$programm</binary>" "$metainfo" ||
  { echo "FEHLER die Metainfo nennt das Programm $programm nicht"; schlecht=1; }

# Every screenshot the description names is kept in the repository, at the
# size the description gives (width and height from the PNG header).
bilder=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo")
[ -n "$bilder" ] || { echo "FEHLER die Metainfo zeigt keine Bildschirmfotos"; schlecht=1; }
while read -r bild; do
  [ -n "$bild" ] || continue
  datei=$fotos/$(sed 's|.*/\([^/<]*\)</image>|\1|' <<<"$bild")
  angabe=$(sed -n 's/.*width="\([0-9]*\)" height="\([0-9]*\)".*/\1x\2/p' <<<"$bild")
  if [ ! -s "$datei" ]; then
    echo "FEHLER $(basename "$datei") fehlt in $fotos"
    schlecht=1
    continue
  fi
  groesse=$(od -An -tu1 -j16 -N8 "$datei" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$groesse" = "$angabe" ] || { echo "FEHLER $(basename "$datei") ist $groesse groß, die Metainfo sagt '$angabe'"; schlecht=1; }
done <<<"$bilder"
exit "$schlecht"
