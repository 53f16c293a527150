#!/usr/bin/env bash
# Builds the benchmarks in Release and prints the performance table: every figure's median beside
# its floor's, measured side by side in this one run, their ratio and its goal. RUNS sets how
# many times each program is started (40), REPETITIONS how often each in-process figure is
# measured (9). Only the ratios mean anything on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake --preset bench >/dev/null
cmake --build build/bench >/dev/null
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

repeated=(--benchmark_repetitions="${REPETITIONS:-9}" --benchmark_enable_random_interleaving=true
          --benchmark_report_aggregates_only=true --benchmark_out_format=json)
build/bench/bench/namer_bench "${repeated[@]}" --benchmark_out="$results/core.json" >/dev/null
QT_QPA_PLATFORM=offscreen build/bench/bench/namer_paint_bench "${repeated[@]}" \
    --benchmark_out="$results/paint.json" >/dev/null
# The program writes its lists into a folder of this run's own.
XDG_DATA_HOME="$results/data" xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/bench/bench/firstpaint "${RUNS:-40}" "$PWD/build/bench/qt/tavelin-namer" \
    "$PWD/build/bench/bench/floor-window" >"$results/start.json" 2>/dev/null
python3 bench/figures.py table "$results/core.json" "$results/paint.json" "$results/start.json"
