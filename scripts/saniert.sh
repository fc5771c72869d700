#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-san/ (or the folder in $TARNOLO_SAN_BUILD) and runs the whole
# suite under them, window tests included (offscreen). Leak checking is on;
# the only leaks let through are kept by the platform's own libraries
# (tests/sanitizer/lsan.supp). Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${TARNOLO_SAN_BUILD:-build-san}
# The build runs instrumented tools too (the card face renderer), so the
# options hold for it as well.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/abhaengigkeiten.sh
# Debug information gives the reports their file names and lines.
CMAKE_BUILD_TYPE=RelWithDebInfo TARNOLO_BUILD=$BUILD bash scripts/bauen.sh -DTARNOLO_SANITIZE=ON -DTARNOLO_BENCH=OFF
ctest --test-dir "$BUILD" -j "$(nproc)" --output-on-failure --timeout 1200
