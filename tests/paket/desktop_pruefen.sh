#!/usr/bin/env bash
# The menu entry and the AppStream description as the desktop's own
# validators see them. desktop-file-validate must not even give a hint;
# appstreamcli fails on warnings and errors. The description names the web
# address the build was configured with as its homepage, and its screenshots
# there; without one it names no address at all.
#
# Usage: desktop_pruefen.sh DESKTOP-FILE METAINFO-FILE SCREENSHOT-FOLDER [WEB-ADDRESS]
set -uo pipefail
desktop=${1:?Menüeintrag fehlt}
metainfo=${2:?Metainfo fehlt}
fotos=${3:?Ordner der Bildschirmfotos fehlt}
web=${4:-}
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

if [ -z "$web" ]; then
  if grep -qE 'https?://' <(grep -v -e '<?xml' -e 'xmlns' "$metainfo"); then
    grep -nE 'https?://' "$metainfo"
    echo "FEHLER die Metainfo nennt eine Adresse, obwohl keine Webadresse eingestellt ist"
    schlecht=1
  fi
  exit "$schlecht"
fi
grep -qF "<url type=\"homepage\">$web</url>" "$metainfo" ||
  { echo "FEHLER die Metainfo nennt nicht die Webadresse $web"; schlecht=1; }

# Every screenshot the description names is kept in the repository, at the
# size the description gives (width and height from the PNG header), and
# lies below the web address.
bilder=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo")
[ -n "$bilder" ] || { echo "FEHLER die Metainfo zeigt keine Bildschirmfotos"; schlecht=1; }
if grep -o '>[^<]*</image>' <<<"$bilder" | grep -vqF ">${web%/}/"; then
  echo "FEHLER ein Bildschirmfoto liegt nicht unter $web"
  schlecht=1
fi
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
