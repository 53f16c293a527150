# shellcheck shell=bash
# Sourced by the scripts that run the Windows program under Wine.
# set_wine_display DPI VERSION sets, in the prefix WINEPREFIX, the screen's dots per inch (96 is
# 100 %, 144 is 150 %) and the Windows version that Wine reports (win7, win10 …), for every
# program started after it. Each run sets both, so that none inherits another's.
set_wine_display() {
    local settings
    settings=$(mktemp --suffix=.reg)
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n\n[HKEY_CURRENT_USER\\Software\\Wine]\n"Version"="%s"\n' \
        "$1" "$2" >"$settings"
    timeout 60 wine regedit /S "$(winepath -w "$settings")" >/dev/null 2>&1
    # Every program reads the settings when it starts: none of this server's may outlive them.
    timeout 60 wineserver -w 2>/dev/null || true
    rm -f "$settings"
}

# wine_screen DPI: a virtual screen of 1280 × 800 at 96 dots per inch, as much larger as DPI is.
wine_screen() {
    echo "$((1280 * $1 / 96))x$((800 * $1 / 96))x24"
}
