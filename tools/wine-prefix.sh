#!/usr/bin/env bash
# Sets up the Wine prefix PREFIX for the Windows tests, once: initialised without the Mono and
# Gecko prompts, and with the Windows fonts the program asks for (微软雅黑, the dialog and user
# interface faces) mapped to WenQuanYi Micro Hei, so that every Chinese character has a glyph.
# At every run it puts back 100 % and Windows 10, which a test at another scale or version may
# have left behind.
set -euo pipefail
prefix=$(realpath -m "${1:?usage: $0 PREFIX}")
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=lib/wine-display.sh
source "$(dirname "$0")/lib/wine-display.sh"
if [[ -f "$prefix/.tavelin-ready" ]]; then
    set_wine_display 96 win10
    exit 0
fi

mkdir -p "$prefix"
timeout 240 wineboot -i >/dev/null 2>&1
substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
for face in "微软雅黑" "Microsoft YaHei" "Microsoft YaHei UI" "SimSun" "SimHei" "宋体" "新宋体" \
            "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI"; do
    timeout 60 wine reg add "$substitutes" /v "$face" /t REG_SZ /d "WenQuanYi Micro Hei" /f >/dev/null 2>&1
done
set_wine_display 96 win10
touch "$prefix/.tavelin-ready"
