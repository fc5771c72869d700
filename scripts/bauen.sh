#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or the folder in $TARNOLO_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${TARNOLO_BUILD:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
