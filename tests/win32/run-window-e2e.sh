#!/usr/bin/env bash
# Runs the end-to-end driver DRIVER against the program PROGRAM under Wine, in the Wine prefix
# PREFIX, on a virtual display of its own. Wine's server is ended before and after, so that the
# program's windows are made on this display and nothing of it outlives the test.
# Usage: run-window-e2e.sh DRIVER PROGRAM PREFIX
set -euo pipefail
driver=$1
program=$2
export WINEPREFIX=$3 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

scratch=$(mktemp -d)
xvfb=
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
timeout 20 wineserver -k 2>/dev/null || true
timeout 20 wineserver -w 2>/dev/null || true

# Xvfb picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.1
done
[[ -s "$scratch/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

TAVELIN_NAMER_EXE=$(winepath -w "$program" 2>/dev/null)
export TAVELIN_NAMER_EXE
timeout 180 wine "$driver"
