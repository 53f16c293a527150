#!/usr/bin/env bash
# Starts the program on a virtual display of its own, makes a two-character girl's run with a
# featured first character (types a surname, clicks 女, 取双字名 and the start button), rests the
# pointer on a name to show its meaning and saves a PNG of the window.
# Usage: tools/screenshot.sh [--windows] [output.png [program]]
# QT_SCALE_FACTOR (2 for a high-density screen, or a fraction such as 1.25) shows the Linux
# program at that scale, on a screen as much larger; WINE_DPI (96 by default, 144 for 150 %) does
# the same for the Windows program.
# Without a program it builds the release one first, as tools/run.sh does. With --windows it
# shows the Windows program under Wine instead (docs/screenshot-windows.png). Either runs in a
# Chinese locale.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=false
if [[ "${1:-}" == "--windows" ]]; then
    windows=true
    shift
fi
output=${1:-docs/screenshot$($windows && echo -windows || true).png}
program=${2:-}

tools/install-deps.sh --screenshot
if $windows; then
    tools/install-deps.sh --windows
    export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [[ -z "$program" ]]; then
        cmake --preset windows && cmake --build --preset windows
        program=build/windows/win32/tavelin-namer.exe
    fi
    tools/wine-prefix.sh "$WINEPREFIX"
elif [[ -z "$program" ]]; then
    cmake --workflow --preset release
    program=build/release/qt/tavelin-namer
fi

# shellcheck source=lib/virtual-display.sh
source tools/lib/virtual-display.sh
# shellcheck source=lib/wine-display.sh
source tools/lib/wine-display.sh
scratch=$(mktemp -d)
pids=()
trap '$windows && wineserver -k; kill "${pids[@]}" 2>/dev/null || true; stop_virtual_display; wait; rm -rf "$scratch"' EXIT

# The window's scale, as a fraction: places of the design are multiplied by it.
if $windows; then
    scale=$(awk -v dpi="${WINE_DPI:-96}" 'BEGIN { print dpi / 96 }')
else
    scale=${QT_SCALE_FACTOR:-1}
fi
# A length in the window's pixels, in the screen's at the scale, rounded.
scaled() {
    awk -v pixels="$1" -v scale="$scale" 'BEGIN { printf "%d", pixels * scale + 0.5 }'
}
start_virtual_display "$(scaled 1024)x$(scaled 768)x24"

if $windows; then
    # Wine's server from an earlier run would keep that run's display.
    wineserver -k 2>/dev/null || true
    set_wine_display "${WINE_DPI:-96}" win10
    LC_ALL=zh_CN.UTF-8 wine "$program" &
else
    LC_ALL=zh_CN.UTF-8 XDG_DATA_HOME=$scratch "$program" &
fi
program_pid=$!
pids+=("$program_pid")
# Wine's own window name (WM_NAME) cannot hold the Chinese characters: only the ASCII is matched.
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavelin.* v1\.1 ')
read -r left top < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')

# Clicks a point given in window coordinates.
click() {
    xdotool mousemove $((left + $(scaled "$1"))) $((top + $(scaled "$2"))) click 1
    sleep 0.2
}

click 359 122 # 编辑框1
if $windows; then
    # Wine takes no typed Chinese from xdotool; the surname comes from the clipboard instead.
    printf '李' | xsel --clipboard --input --nodetach 2>/dev/null &
    pids+=($!)
    sleep 0.5
    xdotool key ctrl+v
else
    xdotool type --delay 100 '李'
fi
click 369 155                                     # 单选框2, 女
click 457 152                                     # 选择框2, 取双字名
click 432 231                                     # 超级按钮1
xdotool mousemove $((left + $(scaled 292))) $((top + $(scaled 272))) # rest on 标签5: its meaning
sleep 1.5

# The meaning's balloon is a window of its own and may reach past the main window: the picture
# holds both on a transparent canvas.
import -window root "$scratch/screen.png"
geometries=()
for shown in $(xdotool search --onlyvisible --pid "$program_pid"); do
    geometries+=("$(xwininfo -id "$shown" | awk '/Absolute upper-left X/ {x = $NF}
        /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x, y, w, h}')")
done
if ((${#geometries[@]} == 0)); then
    echo "No window of the program is shown: nothing saved" >&2
    exit 1
fi
x0=$left y0=$top x1=$((left + $(scaled 623))) y1=$((top + $(scaled 408)))
for geometry in "${geometries[@]}"; do
    read -r x y w h <<<"$geometry"
    ((x < x0)) && x0=$x
    ((y < y0)) && y0=$y
    ((x + w > x1)) && x1=$((x + w))
    ((y + h > y1)) && y1=$((y + h))
done
layers=()
for geometry in "${geometries[@]}"; do
    read -r x y w h <<<"$geometry"
    layers+=('(' "$scratch/screen.png" -crop "${w}x${h}+${x}+${y}" +repage ')'
        -geometry "+$((x - x0))+$((y - y0))" -composite)
done
mkdir -p "$(dirname "$output")"
convert -size "$((x1 - x0))x$((y1 - y0))" xc:none "${layers[@]}" "$output"
echo "Saved $output"
