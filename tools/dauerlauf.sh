#!/usr/bin/env bash
# The long run: checks that take too long for every test run, with their
# figures at the end.
#
#   1. SPIELE headless games (default 1,000,000) with the computer on both
#      sides: games, illegal plays, card point totals, failures and random
#      fallbacks, and the memory of the process early on and at the end.
#   2. Whole matches with the in-memory store: every result against the match
#      rules.
#   3. The kill -9 check of the settings store (tools/sim/absturzpruefung.sh):
#      RUNDEN kills during saves; no round may find a won match or a lock file
#      left behind.
#   4. SAN_SPIELE games (default 20,000) on the sanitizer build, leak checking on.
#
#   tools/dauerlauf.sh [SPIELE [RUNDEN [SAN_SPIELE]]]     (defaults 1000000 200 20000)
#
# A count of 0 leaves its step out (SPIELE 0 also leaves out the matches).
# It builds tarnolo-sim in build/ and, for step 4, in build-san/ when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
SPIELE=${1:-1000000}
RUNDEN=${2:-200}
SAN_SPIELE=${3:-20000}
PARTIEN=$((SPIELE / 100 > 0 ? SPIELE / 100 : 1))
SAAT=${TARNOLO_SAAT:-20}
ergebnis=$(mktemp -d)
trap 'rm -rf "$ergebnis"' EXIT
fehler=0

bauen() { # folder, cmake options
  local ordner=$1
  shift
  cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$ordner" --target tarnolo-sim >/dev/null
}

# Prints the resident memory of the process in kB until it ends, one line a second.
speicher_beobachten() {
  local pid=$1
  while [ -r "/proc/$pid/status" ]; do
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true
    sleep 1
  done
}

zahl() { # the number behind "name: " in a result file
  sed -n "s/^$2: \([0-9.]*\).*/\1/p" "$1" | head -n 1
}

bauen build

if [ "$SPIELE" -gt 0 ]; then
  echo "== $SPIELE games"
  build/tools/tarnolo-sim --spiele "$SPIELE" --seed "$SAAT" >"$ergebnis/spiele.txt" &
  pid=$!
  speicher_beobachten "$pid" >"$ergebnis/speicher.txt" &
  wait "$pid" || fehler=$((fehler + 1))
  wait
  cat "$ergebnis/spiele.txt"
  proben=$(grep -c . "$ergebnis/speicher.txt" || true)
  frueh=$(sed -n "$(((proben + 9) / 10))p" "$ergebnis/speicher.txt")
  spaet=$(tail -n 1 "$ergebnis/speicher.txt")
  echo "memory: ${frueh:-?} kB after a tenth of the run, ${spaet:-?} kB at the end"

  echo "== $PARTIEN matches"
  build/tools/tarnolo-sim --partie --partien "$PARTIEN" --knapp --seed "$SAAT" >"$ergebnis/partien.txt" ||
    fehler=$((fehler + 1))
  cat "$ergebnis/partien.txt"
fi

if [ "$RUNDEN" -gt 0 ]; then
  echo "== kill -9 check, $RUNDEN rounds"
  sh tools/sim/absturzpruefung.sh build/tools/tarnolo-sim "$RUNDEN" >"$ergebnis/absturz.txt" 2>&1 ||
    fehler=$((fehler + 1))
  grep -v '^round [0-9]*: [0-9]' "$ergebnis/absturz.txt" || true
fi

if [ "$SAN_SPIELE" -gt 0 ]; then
  bauen build-san -DTARNOLO_SANITIZE=ON -DTARNOLO_BENCH=OFF
  echo "== $SAN_SPIELE games on the sanitizer build"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-san/tools/tarnolo-sim --spiele "$SAN_SPIELE" --seed "$SAAT" >"$ergebnis/saniert.txt" 2>&1 ||
    fehler=$((fehler + 1))
  cat "$ergebnis/saniert.txt"
fi

echo "== summary"
if [ "$SPIELE" -gt 0 ]; then
  echo "games: $(zahl "$ergebnis/spiele.txt" games), illegal plays: $(zahl "$ergebnis/spiele.txt" 'illegal plays')," \
    "bad point totals: $(zahl "$ergebnis/spiele.txt" 'bad point totals')," \
    "failures per 1000 choices: $(zahl "$ergebnis/spiele.txt" 'failures per 1000 choices')," \
    "random fallbacks per 1000 choices: $(zahl "$ergebnis/spiele.txt" 'random fallbacks per 1000 choices')"
  echo "memory: ${frueh:-?} kB early, ${spaet:-?} kB at the end"
  echo "matches: $(zahl "$ergebnis/partien.txt" matches), rule violations: $(zahl "$ergebnis/partien.txt" 'rule violations')"
fi
if [ "$RUNDEN" -gt 0 ]; then
  tail -n 1 "$ergebnis/absturz.txt"
fi
if [ "$SAN_SPIELE" -gt 0 ]; then
  echo "sanitizer build: $(zahl "$ergebnis/saniert.txt" games) games," \
    "illegal plays: $(zahl "$ergebnis/saniert.txt" 'illegal plays')," \
    "reports: $(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error' "$ergebnis/saniert.txt" || true)"
fi
echo "failed checks: $fehler"
[ "$fehler" -eq 0 ]
