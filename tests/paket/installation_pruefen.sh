#!/usr/bin/env bash
# Installs the build under a prefix it was not configured for, moves the
# installation somewhere else and starts the game from there, in an empty
# working folder and without TARNOLO_DATEN_DIR: it must reach its table with
# the card faces, sounds and help of the moved installation, find its
# library there too, and name the menu entry that was installed for it. Then the desktop's validators look at the installed
# tree, and a game without its faces or its help must say so. The help and
# the manual pages are there in German and in English.
#
# Usage: installation_pruefen.sh BUILD-FOLDER STIMME...
# The environment names the install folders relative to the prefix:
# BINDIR, BIBLIOTHEK_DIR, DATADIR, MANDIR, ID, SYMBOLGROESSEN, EINGEBAUT (the
# data folder compiled into the program); STIMMEN_EN names the phrases
# spoken in English, in the subfolder "en" of the sounds.
set -uo pipefail
build=${1:?Build-Ordner fehlt}
shift
stimmen=("$@")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
schlecht=0
melden() {
  echo "FEHLER $1"
  schlecht=1
}

if ! "${CMAKE:-cmake}" --install "$build" --prefix "$tmp/zuerst" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FEHLER cmake --install ist gescheitert"
  exit 1
fi
mv "$tmp/zuerst" "$tmp/woanders"
ziel=$(realpath "$tmp/woanders")
daten=$ziel/$DATADIR/tarnolo

# --- What the installation holds -------------------------------------------
erwartet=(
  "$BINDIR/tarnolo" "$BINDIR/tarnolo-sim"
  "$BIBLIOTHEK_DIR/libpikfeld.so.1"
  "$DATADIR/tarnolo/FACE24GD.DLL" "$DATADIR/tarnolo/FACE2XGD.DLL" "$DATADIR/tarnolo/FACES_D.DLL"
  "$DATADIR/tarnolo/FACE24GF.DLL" "$DATADIR/tarnolo/FACE2XGF.DLL" "$DATADIR/tarnolo/FACES_F.DLL"
  "$DATADIR/tarnolo/tarnolo.qhc" "$DATADIR/tarnolo/tarnolo.qch"
  "$DATADIR/tarnolo/tarnolo_en.qhc" "$DATADIR/tarnolo/tarnolo_en.qch"
  "$DATADIR/applications/$ID.desktop" "$DATADIR/metainfo/$ID.metainfo.xml"
  "$DATADIR/icons/hicolor/scalable/apps/tarnolo.svg"
  "$MANDIR/man6/tarnolo.6.gz" "$MANDIR/man6/tarnolo-sim.6.gz"
  "$MANDIR/de/man6/tarnolo.6.gz" "$MANDIR/de/man6/tarnolo-sim.6.gz"
  "$DATADIR/doc/tarnolo/copyright"
)
for name in "${stimmen[@]}"; do
  erwartet+=("$DATADIR/tarnolo/Stimmen/$name.wav")
done
for name in ${STIMMEN_EN:-}; do
  erwartet+=("$DATADIR/tarnolo/Stimmen/en/$name.wav")
done
for datei in "${erwartet[@]}"; do
  [ -s "$ziel/$datei" ] || melden "$datei fehlt in der Installation"
done

# Each PNG icon has the size its folder names (width and height from the
# PNG header).
for n in $SYMBOLGROESSEN; do
  png=$ziel/$DATADIR/icons/hicolor/${n}x${n}/apps/tarnolo.png
  if [ ! -s "$png" ]; then
    melden "Symbol ${n}x${n} fehlt"
    continue
  fi
  groesse=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
  [ "$groesse" = "${n}x${n}" ] || melden "Symbol ${n}x${n} ist $groesse groß"
done

# The manual pages: English by default, German under de; each a gzip file
# that man reads with its own name in its own language.
for ordner in man6 de/man6; do
  for seite in tarnolo tarnolo-sim; do
    datei=$ziel/$MANDIR/$ordner/$seite.6.gz
    if ! gzip -t "$datei" 2>/dev/null; then
      melden "Handbuchseite $ordner/$seite ist kein gzip"
      continue
    fi
    zcat "$datei" | grep -q "^\.TH ${seite^^} 6 " || melden "Handbuchseite $ordner/$seite hat keinen Kopf für $seite(6)"
  done
done
zcat "$ziel/$MANDIR/man6/tarnolo.6.gz" | grep -q '^\.SH DESCRIPTION' ||
  melden "die Handbuchseite in man6 ist nicht die englische"
zcat "$ziel/$MANDIR/de/man6/tarnolo.6.gz" | grep -q '^\.SH BESCHREIBUNG' ||
  melden "die Handbuchseite in de/man6 ist nicht die deutsche"

# --- The library: versioned, with its SONAME, found beside the program -----
bibliothek=$ziel/$BIBLIOTHEK_DIR
[ "$(readlink "$bibliothek/libpikfeld.so.1")" = "libpikfeld.so.1.0.0" ] ||
  melden "libpikfeld.so.1 zeigt nicht auf libpikfeld.so.1.0.0"
readelf -d "$bibliothek/libpikfeld.so.1.0.0" | grep -q 'SONAME.*\[libpikfeld\.so\.1\]' ||
  melden "libpikfeld hat nicht den SONAME libpikfeld.so.1"
for programm in "$ziel/$BINDIR/tarnolo" "$ziel/$BINDIR/tarnolo-sim" "$bibliothek/libpikfeld.so.1.0.0"; do
  if readelf -d "$programm" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    melden "$(basename "$programm") sucht Bibliotheken im Build-Ordner"
  fi
done
readelf -d "$ziel/$BINDIR/tarnolo" | grep -q 'RUNPATH.*\[\$ORIGIN/' ||
  melden "tarnolo hat keinen RUNPATH relativ zu sich selbst"
geladen=$(cd / && env -u LD_LIBRARY_PATH ldd "$ziel/$BINDIR/tarnolo" | awk '/libpikfeld/ {print $3}')
[ "$(realpath -m "$geladen")" = "$(realpath "$bibliothek/libpikfeld.so.1.0.0")" ] ||
  melden "tarnolo lädt libpikfeld aus '$geladen' statt aus der Installation"

# --- The desktop's validators on the installed tree -------------------------
if ! desktop-file-validate "$ziel/$DATADIR/applications/$ID.desktop"; then
  melden "desktop-file-validate lehnt den Menüeintrag ab"
fi
if ! appstreamcli validate-tree --no-net "$ziel" >"$tmp/baum.log" 2>&1; then
  cat "$tmp/baum.log"
  melden "appstreamcli validate-tree lehnt die Installation ab"
fi

# --- The game, started from the moved installation --------------------------
mkdir -p "$tmp/arbeit" "$tmp/konfig" "$tmp/heim"
# A first start: the start screen greets the user, and the check goes past
# it to the first deal as its default button does.
# The language is the desktop's: German unless a test asks for another.
sprache=(LC_ALL=de_DE.UTF-8 LANGUAGE=de)
starten() {
  (cd "$tmp/arbeit" && env -u TARNOLO_DATEN_DIR -u LD_LIBRARY_PATH "${sprache[@]}" HOME="$tmp/heim" \
    XDG_CONFIG_HOME="$tmp/konfig" XDG_CACHE_HOME="$tmp/heim/cache" QT_QPA_PLATFORM=offscreen \
    "$ziel/$BINDIR/tarnolo" --pruefen 2>"$tmp/stderr")
}
bericht=$(starten)
code=$?
echo "$bericht"
[ "$code" -eq 0 ] || melden "tarnolo --pruefen endet mit $code"
erwarteter_bericht="Kartenbilder deutsch: $daten/FACE24GD.DLL
Kartenbilder französisch: $daten/FACE24GF.DLL
Stimmen: $daten/Stimmen (${#stimmen[@]} Dateien)
Hilfe: $daten/tarnolo.qhc
Menüeintrag: $ID.desktop
Tisch: ausgeteilt"
[ "$bericht" = "$erwarteter_bericht" ] || melden "der Bericht weicht ab; erwartet war:
$erwarteter_bericht"

# On an English desktop the program opens the English help.
sprache=(LC_ALL=en_US.UTF-8 LANGUAGE=en)
bericht=$(starten)
code=$?
[ "$code" -eq 0 ] || melden "tarnolo --pruefen endet auf Englisch mit $code"
grep -qxF "Hilfe: $daten/tarnolo_en.qhc" <<<"$bericht" || melden "auf Englisch fehlt im Bericht die englische Hilfe:
$bericht"
sprache=(LC_ALL=de_DE.UTF-8 LANGUAGE=de)

if [ "$("$ziel/$BINDIR/tarnolo-sim" --spiele 3 --seed 1 | head -1)" != "games: 3" ]; then
  melden "tarnolo-sim spielt nicht"
fi

# Without a part of its data the check fails and says what is missing. The
# data folder compiled into the program may hold the files of a real
# installation on this machine; then that case cannot be checked here.
ohne() {
  local muster=$1
  shift
  if compgen -G "$EINGEBAUT/$muster" >/dev/null; then
    echo "Hinweis: $EINGEBAUT enthält $muster; die Probe ohne diese Dateien entfällt."
    return
  fi
  mkdir -p "$tmp/beiseite"
  mv "$daten"/$muster "$tmp/beiseite/"
  bericht=$(starten)
  code=$?
  echo "$bericht"
  [ "$code" -eq 1 ] || melden "ohne $muster endet tarnolo --pruefen mit $code statt 1"
  local zeile
  for zeile in "$@"; do
    grep -qxF "$zeile" <<<"$bericht" || melden "ohne $muster fehlt im Bericht: $zeile"
  done
  mv "$tmp/beiseite"/* "$daten/"
}
ohne '*.DLL' "Kartenbilder deutsch: nicht gefunden" "Kartenbilder französisch: nicht gefunden" \
  "Tisch: nicht erreicht: Konnte Karten-DLL nicht finden Führen Sie das SETUP-Programm erneut aus!"
ohne 'tarnolo.q*' "Hilfe: nicht gefunden" "Tisch: ausgeteilt"

[ "$schlecht" -eq 0 ] && echo "Installation in Ordnung"
exit "$schlecht"
