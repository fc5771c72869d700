#!/usr/bin/env bash
# Installs what is missing, builds Tarnolo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh
if [ -x build/tarnolo ]; then
  exec build/tarnolo "$@"
fi
# Without the window the game is played headless, trick by trick.
exec build/tools/tarnolo-sim --spiele 1 --verlauf
