#!/usr/bin/env bash
# Checks the English phrases beside the German ones: the English folder holds
# a wave file for each spoken name and nothing else (the noises exist once,
# in the German folder), and none of them is the German file of the same
# name, so an English interface never speaks German.
# Usage: sprachen_pruefen.sh DEUTSCH_ORDNER ENGLISCH_ORDNER NAME...
set -u
deutsch=${1:?Ordner der deutschen Dateien fehlt}
englisch=${2:?Ordner der englischen Dateien fehlt}
shift 2

for programm in espeak-ng sox cmp; do
  if ! command -v "$programm" >/dev/null 2>&1; then
    echo "$programm fehlt: die Dateien wurden nicht erzeugt."
    exit 77
  fi
done

fehler=0
melden() {
  echo "FEHLER $1"
  fehler=$((fehler + 1))
}

for name in "$@"; do
  if [ ! -s "$englisch/$name.wav" ]; then
    melden "en/$name.wav fehlt"
  elif [ ! -s "$deutsch/$name.wav" ]; then
    melden "$name.wav fehlt"
  elif cmp -s "$englisch/$name.wav" "$deutsch/$name.wav"; then
    melden "en/$name.wav ist die deutsche Datei"
  else
    echo "en/$name.wav ist eine eigene Aufnahme"
  fi
done

# Nothing else in the English folder: no noise made twice, no stray file.
erwartet=$(printf '%s.wav\n' "$@" | sort)
vorhanden=$(cd "$englisch" && find . -maxdepth 1 -type f -name '*.wav' -printf '%f\n' | sort)
zuviel=$(comm -13 <(echo "$erwartet") <(echo "$vorhanden"))
[ -z "$zuviel" ] || melden "im englischen Ordner liegt, was nicht gesprochen wird: $(echo $zuviel)"

echo "$fehler failed"
[ "$fehler" -eq 0 ]
