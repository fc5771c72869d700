#!/usr/bin/env bash
# Makes the game's wave files: the spoken phrases with espeak-ng's German
# voice, the bells, horns and the buzz with sox. Usage:
#   stimmen_erzeugen.sh ZIELORDNER NACHLAUF_MS [SPRACHE]
# SPRACHE "de" (the default) makes all of them; "en" makes only the spoken
# phrases, with the English voice and under the same names: the noises are
# the same in every language and are not made twice.
# Every file is 44.1 kHz, 16 bit, mono, trimmed, faded out and levelled,
# and ends with NACHLAUF_MS milliseconds of digital silence: Qt's sound
# effect player reports a sound finished once it has handed the last sample
# to the sound server and then closes its stream, dropping the last 90 to
# 120 ms that the server still holds. With the silence behind the sound,
# what is dropped is silence. NACHLAUF_MS 0 makes the files without it.
# The same tools and arguments make the same files (sox runs repeatable).
# A missing tool never fails the build: the files it would have made are
# listed, and the stamp file ".vollstaendig" is written only when all
# files of the language exist, so the next build tries again.
set -u

ziel=${1:?Zielordner fehlt}
nachlauf_ms=${2:?Nachlauf in Millisekunden fehlt}
sprache=${3:-de}
hat() { command -v "$1" >/dev/null 2>&1; }

# Seeds sox's dither noise with a fixed number, so that a file made again
# matches the one made before sample for sample.
export SOX_OPTS=-R

ALLE=(Karo Herz Pik Kreuz Schellen Rot Gruen Eicheln Grand Buben Schneider
      IchProbier WirSpielen Ding1 Ding2 Troet1 Troet2 Fehlbedient)

# What the voice says for each spoken file. Spellings are chosen for the
# pronunciation: "Piek" gives the long i of the suit, "Grang" the way card
# players say Grand.
declare -A SPRUCH_DE=(
  [Karo]="Karo" [Herz]="Herz" [Pik]="Piek" [Kreuz]="Kreuz"
  [Schellen]="Schellen" [Rot]="Rot" [Gruen]="Grün" [Eicheln]="Eicheln"
  [Grand]="Grang" [Buben]="Buben" [Schneider]="Schneider"
  [IchProbier]="Ich probiers mal" [WirSpielen]="Wir spielen"
)

# The same phrases as an English-speaking card player says them: the suits of
# both card sets ("Rot" is Hearts, "Grün" Leaves), the Grand announced either
# as "Grand" or by its trumps, the Jacks. "Schnyder" makes the voice say
# Schneider the German way, as the players do.
declare -A SPRUCH_EN=(
  [Karo]="Diamonds" [Herz]="Hearts" [Pik]="Spades" [Kreuz]="Clubs"
  [Schellen]="Bells" [Rot]="Hearts" [Gruen]="Leaves" [Eicheln]="Acorns"
  [Grand]="Grand" [Buben]="Jacks" [Schneider]="Schnyder"
  [IchProbier]="I'll give it a try" [WirSpielen]="Let's play"
)

case $sprache in
  de) stimme=de ;;
  en)
    stimme=en-us
    # Only what is spoken: the names that have a phrase.
    gesprochen=()
    for name in "${ALLE[@]}"; do
      [ -n "${SPRUCH_EN[$name]+ja}" ] && gesprochen+=("$name")
    done
    ALLE=("${gesprochen[@]}")
    ;;
  *)
    echo "Stimmen: unbekannte Sprache '$sprache' (de oder en)" >&2
    exit 2
    ;;
esac
declare -n SPRUCH="SPRUCH_${sprache^^}"

mkdir -p "$ziel"
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

AUSGABE=(-r 44100 -b 16 -c 1 -e signed-integer)
nachlauf_proben=$((nachlauf_ms * 44100 / 1000))

# Speaks TEXT into NAME.wav: no leading or trailing silence, 3 dB below full
# scale, a short fade-in against clicks and a soft fade-out.
sprechen() {
  local name=$1 text=$2
  espeak-ng -v "$stimme" -s 150 -w "$arbeit/$name.roh.wav" "$text" &&
    sox "$arbeit/$name.roh.wav" "${AUSGABE[@]}" "$arbeit/$name.kurz.wav" \
      silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse gain -n -3 &&
    sox "$arbeit/$name.kurz.wav" "$arbeit/$name.wav" fade t 0.005 -0 0.06 pad 0.02 0.08
}

# A bell: a few inharmonic partials of the base frequency, each dying away
# on its own (the high ones sooner), mixed and levelled.
glocke() {
  local name=$1 grund=$2 dauer=$3
  local teile=() i=0 verhaeltnis abkling
  for paar in "1:1.0" "2.0:0.8" "2.76:0.55" "5.4:0.3" "8.93:0.18"; do
    verhaeltnis=${paar%%:*}
    abkling=$(awk -v d="$dauer" -v a="${paar##*:}" 'BEGIN { printf "%.3f", d * a }')
    local f
    f=$(awk -v g="$grund" -v v="$verhaeltnis" 'BEGIN { printf "%.2f", g * v }')
    sox -n "${AUSGABE[@]}" "$arbeit/$name.$i.wav" synth "$abkling" sine "$f" \
      vol "$(awk -v i=$i 'BEGIN { printf "%.3f", 1 / (1 + i * 0.8) }')" \
      fade t 0.002 -0 "$abkling" pad 0 "$(awk -v d="$dauer" -v a="$abkling" 'BEGIN { printf "%.3f", d - a }')" ||
      return 1
    teile+=("$arbeit/$name.$i.wav")
    i=$((i + 1))
  done
  # sox miscounts the length of a mix, so the fade-out gets its own pass.
  sox -m "${teile[@]}" "${AUSGABE[@]}" "$arbeit/$name.mix.wav" reverb 20 50 30 gain -n -6 &&
    sox "$arbeit/$name.mix.wav" "$arbeit/$name.wav" fade t 0 -0 0.05
}

# A horn falling in pitch: a soft-edged sawtooth gliding down from VON to
# BIS Hz, with a little vibrato and the edge taken off by a low-pass.
horn() {
  local name=$1 von=$2 bis=$3 dauer=$4
  sox -n "${AUSGABE[@]}" "$arbeit/$name.wav" \
    synth "$dauer" sawtooth "$von:$bis" tremolo 6 25 \
    lowpass 1800 overdrive 4 lowpass 1500 \
    gain -n -10 fade h 0.03 -0 0.25
}

# A short, low, buzzing error sound.
summen() {
  local name=$1
  sox -n "${AUSGABE[@]}" "$arbeit/$name.wav" \
    synth 0.32 square 98 synth 0.32 square mix 147 lowpass 900 \
    gain -n -12 fade t 0.01 -0 0.08
}

machen() {
  local name=$1
  case $name in
    Ding1) hat sox && glocke Ding1 1046.5 1.6 ;;
    Ding2) hat sox && glocke Ding2 1568.0 1.2 ;;
    Troet1) hat sox && horn Troet1 392 196 1.1 ;;
    Troet2) hat sox && horn Troet2 330 220 0.7 ;;
    Fehlbedient) hat sox && summen Fehlbedient ;;
    *) hat espeak-ng && hat sox && sprechen "$name" "${SPRUCH[$name]}" ;;
  esac
}

fehlend=()
for name in "${ALLE[@]}"; do
  # The silence is appended to the finished sound in a pass of its own
  # without dither: the sound's samples are copied unchanged and every
  # sample appended is zero.
  if machen "$name" >"$arbeit/log" 2>&1 && [ -s "$arbeit/$name.wav" ] &&
    sox -D "$arbeit/$name.wav" "$arbeit/$name.fertig.wav" pad 0 "${nachlauf_proben}s" >>"$arbeit/log" 2>&1; then
    mv -f "$arbeit/$name.fertig.wav" "$ziel/$name.wav"
  else
    fehlend+=("$name.wav")
  fi
done

rm -f "$ziel/.vollstaendig"
if [ ${#fehlend[@]} -gt 0 ]; then
  hat espeak-ng || echo "Stimmen: espeak-ng fehlt (Debian-Paket espeak-ng)."
  hat sox || echo "Stimmen: sox fehlt (Debian-Paket sox)."
  echo "Stimmen ($sprache): nicht erzeugt: ${fehlend[*]}"
else
  touch "$ziel/.vollstaendig"
fi
exit 0
