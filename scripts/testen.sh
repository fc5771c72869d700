#!/usr/bin/env bash
# Installs what is missing, builds Tarnolo with its tests into build/ (or the
# folder in $TARNOLO_BUILD) and runs the whole suite: the rules, the flow and
# the computer player, the windows (offscreen), the help, the simulator, the
# generated files, the package and the layering of the code. The thorough
# checks (the suite under the sanitizers, the fuzz runs) are
# scripts/saniert.sh and scripts/fuzzen.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh -DTARNOLO_BENCH=OFF
ctest --test-dir "${TARNOLO_BUILD:-build}" -j "$(nproc)" --output-on-failure --timeout 600
