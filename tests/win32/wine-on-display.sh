#!/usr/bin/env bash
# Runs the Windows test program TEST under Wine, in the Wine prefix PREFIX, on a virtual display
# of its own; with PROGRAM, the test finds that program's Windows path in TAVELIN_NAMER_EXE.
# Wine's server is ended before and after, so that every window is made on this display and
# nothing of the test outlives it.
# Usage: wine-on-display.sh PREFIX TEST [PROGRAM]
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
test=$2
program=${3:-}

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

if [[ -n "$program" ]]; then
    TAVELIN_NAMER_EXE=$(winepath -w "$program" 2>/dev/null)
    export TAVELIN_NAMER_EXE
fi
timeout 180 wine "$test"
