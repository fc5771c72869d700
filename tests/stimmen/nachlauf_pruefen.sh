#!/usr/bin/env bash
# Checks the silence at the end of the generated wave files: the generator
# makes every file once more without it, and each built file must hold that
# rendering sample for sample, followed by at least NACHLAUF_MS of samples
# that are all zero. So the sound itself is unchanged and what the player
# drops at the end is silence.
# Usage: nachlauf_pruefen.sh ERZEUGER ORDNER NACHLAUF_MS NAME...
# The environment's SPRACHE (de when unset) is the language of the files.
set -u
erzeuger=${1:?Erzeuger fehlt}
ordner=${2:?Ordner fehlt}
nachlauf_ms=${3:?Nachlauf fehlt}
shift 3

for programm in sox espeak-ng cmp; do
  if ! command -v "$programm" >/dev/null 2>&1; then
    echo "$programm fehlt: die Dateien können nicht neu erzeugt werden."
    exit 77
  fi
done

# Qt 6.4's sound effect drops up to 120 ms of a file's end (measured by
# recording a null sink); less silence than that would leave sound to drop.
if [ "$nachlauf_ms" -le 120 ]; then
  echo "FEHLER der Nachlauf von $nachlauf_ms ms ist nicht länger als die 120 ms, die der Spieler verwirft"
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash "$erzeuger" "$tmp/ohne" 0 "${SPRACHE:-de}" >"$tmp/log" 2>&1
mindestens=$((nachlauf_ms * 44100 / 1000 * 2))

fehler=0
for name in "$@"; do
  gebaut=$ordner/$name.wav
  ohne=$tmp/ohne/$name.wav
  if [ ! -f "$gebaut" ] || [ ! -f "$ohne" ]; then
    echo "FEHLER $name.wav fehlt"
    fehler=$((fehler + 1))
    continue
  fi
  # Both as bare 16-bit samples; sox copies them unchanged.
  sox -D "$gebaut" -t raw -e signed-integer -b 16 -c 1 "$tmp/gebaut.raw"
  sox -D "$ohne" -t raw -e signed-integer -b 16 -c 1 "$tmp/ohne.raw"
  laenge=$(stat -c %s "$tmp/ohne.raw")
  rest=$(($(stat -c %s "$tmp/gebaut.raw") - laenge))
  if [ "$rest" -lt "$mindestens" ]; then
    echo "FEHLER $name.wav: $((rest / 2)) Proben nach dem Klang, mindestens $((mindestens / 2)) verlangt"
    fehler=$((fehler + 1))
  elif ! cmp -s -n "$laenge" "$tmp/ohne.raw" "$tmp/gebaut.raw"; then
    echo "FEHLER $name.wav: der Klang weicht von dem ohne Nachlauf erzeugten ab"
    fehler=$((fehler + 1))
  elif [ -n "$(tail -c "$rest" "$tmp/gebaut.raw" | tr -d '\0' | head -c 1)" ]; then
    echo "FEHLER $name.wav: der Nachlauf ist nicht still"
    fehler=$((fehler + 1))
  else
    printf '%-16s Klang %5d ms unverändert, danach %d ms Stille\n' "$name.wav" \
      $((laenge * 1000 / 88200)) $((rest * 1000 / 88200))
  fi
done

echo "$(($# - fehler)) passed, $fehler failed"
[ "$fehler" -eq 0 ]
