#!/usr/bin/env bash
# Installs what is missing, builds Tarnolo with its tests and runs the whole
# suite; then builds it again with the sanitizers and runs the whole suite
# under them (scripts/saniert.sh); then runs each fuzz target for a minute
# (scripts/fuzzen.sh). TARNOLO_NUR_SUITE=1 stops after the plain suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh
ctest --test-dir "${TARNOLO_BUILD:-build}" -j "$(nproc)" --output-on-failure --timeout 600
if [ "${TARNOLO_NUR_SUITE:-0}" = 1 ]; then
  exit 0
fi
bash scripts/saniert.sh
bash scripts/fuzzen.sh 60
