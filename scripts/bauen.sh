#!/usr/bin/env bash
# Configures and builds the whole project into build/ (or the folder in
# $TARNOLO_BUILD). Where ccache is installed the compiler runs through it, so
# that a build from scratch takes what an earlier build compiled already.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${TARNOLO_BUILD:-build}
starter=()
if command -v ccache >/dev/null; then
  starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # The precompiled headers may be taken from the cache too.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-Release} "${starter[@]}" "$@" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
