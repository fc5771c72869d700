#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or the folder in
# $TARNOLO_FUZZ_BUILD) and runs each of them for SEKUNDEN seconds, seeded from
# the project's own position files and store texts. Any crash, hang, leak or
# sanitizer report fails the run; the input behind it is kept in the build
# folder under funde/. The corpus grows from run to run in korpus/.
#
#   scripts/fuzzen.sh [SEKUNDEN [ZIEL...]]     (default: 60 seconds, all targets)
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDEN=${1:-60}
shift || true
ZIELE=("$@")
if [ ${#ZIELE[@]} -eq 0 ]; then
  ZIELE=(fuzz_stellung fuzz_optionen fuzz_bewertung fuzz_protokoll)
fi
BUILD=${TARNOLO_FUZZ_BUILD:-build-fuzz}

bash scripts/abhaengigkeiten.sh gruendlich
starter=()
if command -v ccache >/dev/null; then
  starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${starter[@]}" \
  -DTARNOLO_GUI=OFF -DTARNOLO_TESTS=OFF -DTARNOLO_BENCH=OFF -DTARNOLO_FUZZ=ON >/dev/null
cmake --build "$BUILD" --target "${ZIELE[@]}"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for ziel in "${ZIELE[@]}"; do
  case "$ziel" in
  fuzz_optionen)
    saat=(tests/fuzz/speicher/*.txt)
    woerter=tests/fuzz/speicher.dict
    ;;
  fuzz_protokoll)
    saat=(tests/fuzz/protokolle/*.txt)
    woerter=tests/fuzz/protokoll.dict
    ;;
  *)
    saat=(tests/computer/stellungen/*.txt tests/model/bewertungen/*.txt tests/sim/*.txt)
    woerter=tests/fuzz/stellung.dict
    ;;
  esac
  mkdir -p "$BUILD/korpus/$ziel" "$BUILD/saat/$ziel" "$BUILD/funde"
  cp "${saat[@]}" "$BUILD/saat/$ziel/"
  echo "== $ziel: $SEKUNDEN s"
  # -timeout: an input that runs longer than 30 s counts as a hang (a slow input
  # takes well under a second; a loaded machine can stall one for seconds).
  "$BUILD/tests/fuzz/$ziel" -max_total_time="$SEKUNDEN" -timeout=30 -max_len=4096 -dict="$woerter" \
    -artifact_prefix="$BUILD/funde/$ziel-" -print_final_stats=1 \
    "$BUILD/korpus/$ziel" "$BUILD/saat/$ziel" 2>"$BUILD/$ziel.log" || {
    tail -n 60 "$BUILD/$ziel.log"
    exit 1
  }
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "$BUILD/$ziel.log" || true
done
