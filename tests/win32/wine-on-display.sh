#!/usr/bin/env bash
# Runs the Windows test program TEST under Wine, in the Wine prefix PREFIX, on a virtual display
# of its own; with PROGRAM, the test finds that program's Windows path in TAVELIN_NAMER_EXE.
# Wine's server is ended before and after, so that every window is made on this display and
# nothing of the test outlives it. The screen has DPI dots per inch (96 unless --dpi says
# otherwise), and Wine reports the Windows VERSION (win10 unless --windows says otherwise); the
# test finds them in TAVELIN_SCREEN_DPI and TAVELIN_WINDOWS_VERSION. Arguments after -- go to the
# test.
# Usage: wine-on-display.sh [--dpi DPI] [--windows VERSION] PREFIX TEST [PROGRAM] [-- ARGS...]
set -euo pipefail
dpi=96
version=win10
while [[ "${1:-}" == --* ]]; do
    case $1 in
        --dpi) dpi=$2 ;;
        --windows) version=$2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" TAVELIN_SCREEN_DPI=$dpi \
    TAVELIN_WINDOWS_VERSION=$version
test=$2
program=
shift 2
if [[ $# -gt 0 && "$1" != -- ]]; then
    program=$1
    shift
fi
[[ "${1:-}" == -- ]] && shift

# shellcheck source=../../tools/lib/virtual-display.sh
source "$(dirname "$0")/../../tools/lib/virtual-display.sh"
# shellcheck source=../../tools/lib/wine-display.sh
source "$(dirname "$0")/../../tools/lib/wine-display.sh"
cleanup() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_virtual_display
}
trap cleanup EXIT
timeout 20 wineserver -k 2>/dev/null || true
timeout 20 wineserver -w 2>/dev/null || true

start_virtual_display "$(wine_screen "$dpi")"
set_wine_display "$dpi" "$version"

if [[ -n "$program" ]]; then
    TAVELIN_NAMER_EXE=$(winepath -w "$program" 2>/dev/null)
    export TAVELIN_NAMER_EXE
fi
# The test's own report decides: now and then, on a loaded machine, Wine has not come back
# from a test program that has ended all its tests.
report=$(mktemp --suffix=.xml)
trap 'rm -f "$report"; cleanup' EXIT
status=0
timeout 180 wine "$test" --gtest_output="xml:$(winepath -w "$report" 2>/dev/null)" "$@" || status=$?
if ((status == 124)) && grep -q '<testsuites [^>]*failures="0" [^>]*errors="0"' "$report"; then
    echo "Wine did not return after every test had passed; the test's report counts" >&2
    status=0
fi
exit "$status"
