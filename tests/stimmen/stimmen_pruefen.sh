#!/usr/bin/env bash
# Checks the generated wave files without listening: each one exists, is a
# PCM wave file the game can play, lasts between 0.2 and 3 seconds and is
# clearly audible (peak and RMS level from sox's statistics).
# Usage: stimmen_pruefen.sh ORDNER NAME...
set -u
ordner=${1:?Ordner fehlt}
shift

if ! command -v sox >/dev/null 2>&1 || ! command -v soxi >/dev/null 2>&1; then
  echo "sox fehlt: die Dateien können nicht geprüft werden."
  exit 77
fi

fehler=0
melden() {
  echo "FEHLER $1"
  schlecht=1
}

pruefen() {
  if [ ! -f "$datei" ]; then
    melden "$name.wav fehlt"
    return
  fi
  if [ "$(head -c 4 "$datei")" != "RIFF" ] || [ "$(head -c 12 "$datei" | tail -c 4)" != "WAVE" ]; then
    melden "$name.wav ist keine RIFF/WAVE-Datei"
    return
  fi
  art=$(soxi -t "$datei" 2>/dev/null)
  kodierung=$(soxi -e "$datei" 2>/dev/null)
  if [ "$art" != "wav" ] || [[ $kodierung != *"Integer PCM"* ]]; then
    melden "$name.wav: Typ '$art', Kodierung '$kodierung' statt PCM-Wave"
    return
  fi
  dauer=$(soxi -D "$datei")
  statistik=$(sox "$datei" -n stat 2>&1)
  spitze=$(awk '/^Maximum amplitude/ { print $3 }' <<<"$statistik")
  rms=$(awk '/^RMS +amplitude/ { print $3 }' <<<"$statistik")
  if ! awk -v d="$dauer" 'BEGIN { exit !(d >= 0.2 && d <= 3.0) }'; then
    melden "$name.wav dauert $dauer s"
  fi
  if ! awk -v p="$spitze" -v r="$rms" 'BEGIN { exit !(p >= 0.1 && r >= 0.02) }'; then
    melden "$name.wav ist zu leise (Spitze $spitze, RMS $rms)"
  fi
  printf '%-16s %6.3f s  Spitze %s  RMS %s\n' "$name.wav" "$dauer" "$spitze" "$rms"
}

for name in "$@"; do
  schlecht=0
  datei=$ordner/$name.wav
  pruefen
  fehler=$((fehler + schlecht))
done

echo "$(($# - fehler)) passed, $fehler failed"
[ "$fehler" -eq 0 ]
