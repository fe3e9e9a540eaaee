#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test, the real-window ones
# included (on their own virtual display).
set -euo pipefail
cd "$(dirname "$0")"
# The same run whatever locale the caller has, or none.
export LC_ALL=C.UTF-8
. scripts/pakker.sh

installer $BYG_PAKKER $TEST_PAKKER
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCELVARIA_SANITIZE=ON -DCELVARIA_TESTS=ON -DCELVARIA_BENCH=ON >/dev/null
cmake --build build-test -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure -j "$(nproc)" "$@"
