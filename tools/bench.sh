#!/usr/bin/env bash
# Builds the benchmarks in Release and prints the performance tables, for Linux and for Windows
# under Wine: every figure's median beside its floor's, measured side by side in this one run,
# their ratio and its goal. RUNS sets how many rounds the program and its start floor are started
# in turn on each platform (40), REPETITIONS how often each in-process figure is measured (9).
# WINDOWS=0 leaves the Windows table out. Only the ratios mean anything on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake --preset bench >/dev/null
cmake --build build/bench >/dev/null
results=$(mktemp -d)
# shellcheck source=lib/virtual-display.sh
source tools/lib/virtual-display.sh
trap 'stop_virtual_display; rm -rf "$results"' EXIT

repeated=(--benchmark_repetitions="${REPETITIONS:-9}" --benchmark_enable_random_interleaving=true
          --benchmark_report_aggregates_only=true --benchmark_out_format=json)
build/bench/bench/namer_bench "${repeated[@]}" --benchmark_out="$results/core.json" >/dev/null
QT_QPA_PLATFORM=offscreen build/bench/bench/namer_paint_bench "${repeated[@]}" \
    --benchmark_out="$results/paint.json" >/dev/null

start_virtual_display 1280x1024x24
# The program writes its lists into a folder of this run's own.
XDG_DATA_HOME="$results/data" build/bench/bench/firstpaint "${RUNS:-40}" \
    "$PWD/build/bench/qt/tavelin-namer" "$PWD/build/bench/bench/start-floor" \
    >"$results/start.json" 2>/dev/null

windows=()
if [[ "${WINDOWS:-1}" == 1 ]]; then
    cmake --preset windows >/dev/null
    cmake --build build/windows --target tavelin-namer start-floor >/dev/null
    export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    tools/wine-prefix.sh "$WINEPREFIX"
    program=build/windows/win32/tavelin-namer.exe
    floor=build/windows/bench/start-floor.exe
    x86_64-w64-mingw32-strip -o "$results/tavelin-namer.exe" "$program"
    x86_64-w64-mingw32-strip -o "$results/start-floor.exe" "$floor"
    printf '{"program": %d, "floor": %d}\n' "$(stat -c %s "$results/tavelin-namer.exe")" \
        "$(stat -c %s "$results/start-floor.exe")" >"$results/sizes.json"
    # One Wine server for all the starts, as on a desktop where Wine already runs; the warm-up
    # rounds start its services and fill the file cache.
    wineserver -p
    firstpaint_status=0
    build/bench/bench/firstpaint --launcher=wine --warmup=2 "${RUNS:-40}" \
        "$results/tavelin-namer.exe" "$results/start-floor.exe" >"$results/wine.json" 2>/dev/null ||
        firstpaint_status=$?
    wineserver -k
    [[ $firstpaint_status -eq 0 ]] || exit "$firstpaint_status"
    windows=("$results/wine.json" "$results/sizes.json")
fi
python3 bench/figures.py table "$results/core.json" "$results/paint.json" "$results/start.json" \
    "${windows[@]}"
