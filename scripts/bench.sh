#!/usr/bin/env bash
# Builds a release build and runs the benchmarks: the generation step and a
# whole tick offscreen (Google Benchmark; extra arguments go to it, e.g.
# --benchmark_filter=Skridt), start-up time and memory against an empty Qt
# window, and the tick as the user pays for it: the real program in a real
# X window, the CPU time of the program and of the X server per tick.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakker.sh
installer $BYG_PAKKER $TEST_PAKKER
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCELVARIA_TESTS=OFF -DCELVARIA_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" --target bench_generation bench_opstart bench_tik
QT_QPA_PLATFORM=offscreen ./build-bench/bench/bench_generation --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
./build-bench/bench/bench_opstart
./build-bench/bench/bench_tik
