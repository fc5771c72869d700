#!/usr/bin/env bash
# Records sounds as the game plays them and checks that each one is heard to
# its last audible sample. A private PulseAudio server with one null sink is
# started; while the player (the game's own wave output) plays a sound, the
# sink's monitor is recorded with parec. The recording is lined up with the
# file where both hold the same samples, and the last audible sample of the
# recording must lie where the file's lies. "Audible" is a magnitude of at
# least 8 in 16 bit (-72 dBFS), above the dither noise of the files.
# Usage: aufnahme_pruefen.sh SPIELER ORDNER NAME[:warten]...
#   SPIELER is klang_spielen, ":warten" plays the sound the way a phrase is
#   played before the next action.
# Without pulseaudio or parec, or when the server or Qt cannot use it, the
# test is skipped (status 77). Every step runs under a time limit.
set -u
spieler=${1:?Spieler fehlt}
ordner=${2:?Ordner fehlt}
shift 2

for programm in pulseaudio pactl parec sox od timeout; do
  if ! command -v "$programm" >/dev/null 2>&1; then
    echo "$programm fehlt (Debian-Pakete pulseaudio, pulseaudio-utils, sox): keine Aufnahme möglich."
    exit 77
  fi
done

SCHWELLE=8
# A cut this long or longer fails; a faithful copy loses nothing at all.
TOLERANZ_PROBEN=44
RATE=44100

tmp=$(mktemp -d)
server_pid=
aufnahme_pid=
aufraeumen() {
  [ -n "$aufnahme_pid" ] && kill "$aufnahme_pid" 2>/dev/null
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# Everything the server and its clients write stays in the temporary folder,
# and no client may start a server of its own.
mkdir -m 700 "$tmp/laufzeit" "$tmp/heim"
export HOME=$tmp/heim XDG_RUNTIME_DIR=$tmp/laufzeit XDG_CONFIG_HOME=$tmp/heim/.config
export PULSE_SERVER=unix:$tmp/laufzeit/native PULSE_CLIENTCONFIG=$tmp/client.conf
echo "autospawn = no" >"$tmp/client.conf"
unset PULSE_SINK PULSE_SOURCE

# A mono 44.1 kHz sink like the files, so that the server neither mixes
# channels nor resamples and the recording can match the file sample for
# sample.
timeout 300 pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --log-target=stderr -L "module-native-protocol-unix socket=$tmp/laufzeit/native auth-anonymous=1" \
  -L "module-null-sink sink_name=tarnolo_probe format=s16le rate=$RATE channels=1" \
  2>"$tmp/server.log" &
server_pid=$!
for _ in $(seq 100); do
  timeout 5 pactl info >/dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if ! timeout 5 pactl info >/dev/null 2>&1; then
  echo "Der PulseAudio-Server startet hier nicht: keine Aufnahme möglich."
  tail -5 "$tmp/server.log"
  exit 77
fi
timeout 5 pactl set-default-sink tarnolo_probe

proben() { od -An -v -td2 -w2; }

# Waits until the recording has grown by BYTES, for ten seconds at most.
anwachsen() {
  local ziel=$(($(stat -c %s "$aufnahme") + $1))
  for _ in $(seq 100); do
    [ "$(stat -c %s "$aufnahme")" -ge "$ziel" ] && return
    sleep 0.1
  done
}

fehler=0
for eintrag in "$@"; do
  name=${eintrag%%:*}
  art=
  [ "$eintrag" != "$name" ] && art=${eintrag#*:}
  datei=$ordner/$name.wav
  aufnahme=$tmp/$name.roh

  timeout 60 parec --latency-msec=10 -d tarnolo_probe.monitor \
    --format=s16le --rate=$RATE --channels=1 --raw >"$aufnahme" 2>"$tmp/parec.log" &
  aufnahme_pid=$!
  # The recording reaches the file some time after the sink has played it:
  # play only once samples arrive, and stop only once half a second more
  # has arrived after the player has ended.
  anwachsen 1
  timeout 60 "$spieler" "$ordner" "$name" $art 2>"$tmp/spieler.log" | sed 's/^/  /'
  status=${PIPESTATUS[0]}
  anwachsen $((RATE))
  kill "$aufnahme_pid" 2>/dev/null
  wait "$aufnahme_pid" 2>/dev/null
  aufnahme_pid=
  if [ "$status" -eq 3 ]; then
    echo "Qt sieht am privaten PulseAudio-Server keine Wave-Ausgabe: keine Aufnahme möglich."
    exit 77
  fi
  if [ "$status" -ne 0 ]; then
    echo "FEHLER $name: Abspielen endet mit Status $status"
    cat "$tmp/spieler.log"
    fehler=$((fehler + 1))
    continue
  fi

  # File first, recording second; both as one 16-bit sample a line.
  if ! awk -v name="$name" -v s=$SCHWELLE -v tol=$TOLERANZ_PROBEN -v rate=$RATE '
    function betrag(x) { return x < 0 ? -x : x }
    function schluessel(f, i,   k, t) { t = f[i]; for (k = 1; k < 8; k++) t = t "," f[i + k]; return t }
    FNR == 1 { teil++ }
    teil == 1 { d[nd++] = $1; next }
    { a[na++] = $1 }
    END {
      d0 = -1; for (i = 0; i < nd; i++) if (betrag(d[i]) >= s) { if (d0 < 0) d0 = i; d1 = i }
      a1 = -1; for (i = 0; i < na; i++) if (betrag(a[i]) >= s) a1 = i
      if (d0 < 0) { printf "FEHLER %s: die Datei ist stumm\n", name; exit 1 }
      if (a1 < 0) { printf "FEHLER %s: nichts aufgenommen\n", name; exit 1 }
      # The recording is lined up with the file near the end of what it
      # holds of the sound: at the last run of 8 loud samples (in 10 ms
      # steps) that it holds unchanged, together with the 10 ms before it.
      # A glitch earlier in the recording, or the first milliseconds that
      # the server may garble when it starts the stream, cannot move that.
      for (j = 0; j + 8 <= na; j++) { k = schluessel(a, j); if (!(k in ort)) ort[k] = j }
      versatz = ""
      for (p = d1 - 7; p - 441 >= d0 && versatz == ""; p -= 441) {
        laut = 0; for (k = 0; k < 8; k++) if (betrag(d[p + k]) >= 256) laut = 1
        k = schluessel(d, p)
        if (!laut || !(k in ort) || ort[k] < 441) continue
        gleich = 1
        for (i = p - 441; i < p; i++) if (a[i + ort[k] - p] != d[i]) gleich = 0
        if (gleich) versatz = ort[k] - p
      }
      if (versatz == "") { printf "FEHLER %s: die Aufnahme gleicht der Datei nirgends\n", name; exit 1 }
      ende = a1 - versatz
      # For the record: from where on the recording is an exact copy.
      gleich_ab = (ende < d1 ? ende : d1)
      while (gleich_ab > 0 && gleich_ab + versatz > 0 && a[gleich_ab - 1 + versatz] == d[gleich_ab - 1]) gleich_ab--
      fehlt = d1 - ende
      printf "%-12s Datei %6.1f ms, hörbar bis %6.1f ms, gehört bis %6.1f ms, es fehlen %5.1f ms; gleich ab %5.1f ms\n",
        name, nd * 1000 / rate, (d1 + 1) * 1000 / rate, (ende + 1) * 1000 / rate, fehlt * 1000 / rate, gleich_ab * 1000 / rate
      if (fehlt >= tol) { printf "FEHLER %s: das Ende fehlt\n", name; exit 1 }
    }' <(sox -D "$datei" -t raw -e signed-integer -b 16 -c 1 - | proben) <(proben <"$aufnahme"); then
    fehler=$((fehler + 1))
  fi
done

echo "$(($# - fehler)) passed, $fehler failed"
[ "$fehler" -eq 0 ]
