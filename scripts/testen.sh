#!/usr/bin/env bash
# Installs what is missing, builds Tarnolo with its tests and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh
ctest --test-dir "${TARNOLO_BUILD:-build}" -j "$(nproc)" --output-on-failure --timeout 600
