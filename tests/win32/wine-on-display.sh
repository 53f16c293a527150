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

# shellcheck source=../../tools/lib/virtual-display.sh
source "$(dirname "$0")/../../tools/lib/virtual-display.sh"
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_virtual_display
}
trap cleanup EXIT
timeout 20 wineserver -k 2>/dev/null || true
timeout 20 wineserver -w 2>/dev/null || true

start_virtual_display 1280x800x24

if [[ -n "$program" ]]; then
    TAVELIN_NAMER_EXE=$(winepath -w "$program" 2>/dev/null)
    export TAVELIN_NAMER_EXE
fi
timeout 180 wine "$test"
