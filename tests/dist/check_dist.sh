#!/usr/bin/env bash
# Makes the release with the dist workflow and checks it as its users would meet it:
# - SHA256SUMS holds every download and agrees with them;
# - a second run makes the same bytes (diffoscope says where they differ, when they do);
# - the release made signed, with a certificate made here: its program, installer and the
#   uninstaller the installer leaves verify, and the unsigned ones do not;
# - under Wine, on a virtual display: the installer, run silently, leaves the program, its
#   Start-menu and desktop shortcuts and its entry among the installed programs; the program starts
#   through the Start-menu shortcut and writes its lists; the silent uninstall then leaves nothing
#   of the installation and keeps the list files, while one by hand asks and, answered yes,
#   removes them too; and the program unzipped from the zip starts there.
# With --screenshot FILE it also saves a picture of the installer's first page.
# The Wine prefix, and the home Wine links the user's folders to, are kept in build/package.
# Usage: tests/dist/check_dist.sh [--screenshot FILE]
set -euo pipefail
cd "$(dirname "$0")/../.."
screenshot=
if [[ ${1:-} == --screenshot ]]; then
    screenshot=$(realpath -m "${2:?usage: $0 [--screenshot FILE]}")
fi

# Without any locale, as on a fresh machine; the second run below has a UTF-8 one.
env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES cmake --workflow --preset dist
dist=build/dist
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
downloads=("tavelin-namer_${version}_amd64.deb" "tavelin-namer-$version-windows-x64.zip"
           "tavelin-namer-$version-setup.exe")

# shellcheck source=../../tools/lib/virtual-display.sh
source tools/lib/virtual-display.sh
# shellcheck source=../../tools/lib/checks.sh
source tools/lib/checks.sh
scratch=$(mktemp -d)
# Wine names files in the locale's character set: without a UTF-8 one, as on a fresh machine, it
# cannot make the installer's Chinese file and shortcut names, which a Linux desktop always can.
export LC_ALL=C.UTF-8
export WINEPREFIX=$PWD/build/package/wineprefix WINEDEBUG=-all HOME=$PWD/build/package/wine-home
# Without Mono and Gecko, and without menu entries for the shortcuts on this machine's desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
clean_up() {
    timeout 20 wineserver -k 2>/dev/null || true
    stop_virtual_display
    rm -rf "$scratch"
}
trap clean_up EXIT

echo "== SHA256SUMS"
listed=$(awk '{print $2}' "$dist/SHA256SUMS" | sort)
[[ $listed == "$(printf '%s\n' "${downloads[@]}" | sort)" ]] ||
    fail "SHA256SUMS lists $(echo $listed)"
(cd "$dist" && sha256sum --strict -c SHA256SUMS) || fail "a download does not match SHA256SUMS"

echo "== the same bytes again"
mkdir "$scratch/first"
cp "$dist"/* "$scratch/first/"
cmake --build --preset dist >/dev/null
for file in "${downloads[@]}" SHA256SUMS; do
    if ! cmp -s "$scratch/first/$file" "$dist/$file"; then
        fail "$file differs from the first run's"
        if command -v diffoscope >/dev/null; then
            diffoscope "$scratch/first/$file" "$dist/$file" | head -n 60 || true
        fi
    fi
done

echo "== signatures"
# The release made again, signed with a certificate made here.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Tavelin test signer" \
    -keyout "$scratch/key.pem" -out "$scratch/cert.pem" 2>/dev/null
signed=$scratch/signed
TAVELIN_SIGN_CERT=$scratch/cert.pem TAVELIN_SIGN_KEY=$scratch/key.pem \
    tools/make-dist.sh "$version" build/package "$signed" >/dev/null
(cd "$signed" && sha256sum --strict --quiet -c SHA256SUMS) || fail "the signed release's SHA256SUMS"
# Whether FILE's signature verifies against the certificate made here.
verifies() {
    osslsigncode verify -CAfile "$scratch/cert.pem" -in "$1" >"$scratch/verify.log" 2>&1
}
mkdir "$scratch/programs"
unzip -q -j "$dist/${downloads[1]}" '*/tavelin-namer.exe' -d "$scratch/programs/unsigned"
unzip -q -j "$signed/${downloads[1]}" '*/tavelin-namer.exe' -d "$scratch/programs/signed"
for file in "$dist/${downloads[2]}" "$scratch/programs/unsigned/tavelin-namer.exe"; do
    verifies "$file" && fail "$(basename "$file") of the unsigned release verifies"
done
for file in "$signed/${downloads[2]}" "$scratch/programs/signed/tavelin-namer.exe"; do
    verifies "$file" || { cat "$scratch/verify.log"; fail "$(basename "$file") does not verify"; }
done

echo "== under Wine"
mkdir -p "$HOME"
tools/wine-prefix.sh "$WINEPREFIX"
timeout 20 wineserver -k 2>/dev/null || true
start_virtual_display 1280x800x24
# A folder of the Wine user's as a path here: user_folder LOCALAPPDATA.
user_folder() {
    winepath -u "$(timeout 60 wine cmd /c echo "%$1%" | tr -d '\r')"
}
local_app_data=$(user_folder LOCALAPPDATA)
programs=$(user_folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs
desktop=$(user_folder USERPROFILE)/Desktop
installed=$local_app_data/Programs/tavelin-namer
lists=$local_app_data/tavelin-namer
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\tavelin-namer'
shortcut="Tavelin宝宝起名.lnk"
rm -rf "$lists"

# Waits for the program's window; Wine's window name holds only the title's ASCII.
window_appears() {
    timeout 60 xdotool search --sync --onlyvisible --name "^Tavelin.* v${version//./\\.} " >/dev/null
}

timeout 120 wine "$dist/${downloads[2]}" /S || fail "the silent installation ended with $?"
timeout 60 wineserver -w
# Once in a while Wine returns before the installer has made its last file: the Start-menu
# shortcut was seen made 10 ms after the check had missed it. Its appearing is waited for.
for _ in {1..100}; do
    [[ -f $programs/$shortcut ]] && break
    sleep 0.2
done
for file in tavelin-namer.exe uninstall.exe 使用说明.txt 许可证.txt; do
    [[ -f $installed/$file ]] || fail "the installation lacks $file"
done
[[ -f $programs/$shortcut ]] || fail "no Start-menu shortcut $shortcut"
[[ -f $desktop/$shortcut ]] || fail "no desktop shortcut $shortcut"
# Exported, the entry is UTF-16 text, every Chinese character whole.
timeout 60 wine reg export "$key" "$(winepath -w "$scratch/entry.reg")" /y >/dev/null 2>&1 ||
    fail "no uninstall entry $key"
entry=$(iconv -f UTF-16 -t UTF-8 "$scratch/entry.reg" 2>/dev/null | tr -d '\r')
echo "$entry"
for value in '"DisplayName"="Tavelin宝宝起名"' "\"DisplayVersion\"=\"$version\"" \
    '"Publisher"="Tavelin软件"' '"EstimatedSize"=dword:' '"DisplayIcon"=' \
    '"UninstallString"=' '"QuietUninstallString"='; do
    grep -qF "$value" <<<"$entry" || fail "the uninstall entry lacks $value"
done

timeout 60 wine start "$(winepath -w "$programs/$shortcut")"
window_appears || fail "no window after a start through the Start-menu shortcut"
timeout 20 wineserver -k 2>/dev/null || true
for list in nzz nhz azz ahz; do
    [[ -s $lists/$list.txt ]] || fail "the program started from the shortcut wrote no $list.txt"
done

timeout 120 wine "$installed/uninstall.exe" /S || fail "the silent uninstallation ended with $?"
# The uninstaller goes on as a copy of itself, which the server's end waits for.
timeout 60 wineserver -w
[[ ! -e $installed ]] || fail "the uninstallation left $(ls -A "$installed")"
[[ ! -e $programs/$shortcut ]] || fail "the uninstallation left the Start-menu shortcut"
[[ ! -e $desktop/$shortcut ]] || fail "the uninstallation left the desktop shortcut"
timeout 60 wine reg query "$key" >/dev/null 2>&1 && fail "the uninstallation left $key"
[[ $(cd "$lists" && echo *) == "ahz.txt azz.txt nhz.txt nzz.txt" ]] ||
    fail "the silent uninstallation did not keep the four list files"
rm -rf "$lists"

# Uninstalled by hand, the uninstaller asks about the list files; Enter takes its first button
# on each of its windows: "卸载" on the first page, then "是" (yes) in the question.
timeout 120 wine "$dist/${downloads[2]}" /S || fail "the second silent installation ended with $?"
timeout 60 wineserver -w
mkdir -p "$lists"
touch "$lists"/{nzz,nhz,azz,ahz}.txt
wine "$installed/uninstall.exe" &
started=$!
# Presses Enter in the uninstaller's window number COUNT, once it is shown.
press_enter_in() {
    local windows
    windows=$(timeout 60 bash -c 'until w=$(xdotool search --onlyvisible --class "^un\.exe$") &&
        (($(wc -l <<<"$w") >= '"$1"')); do sleep 0.2; done; echo "$w"') || return 1
    xdotool windowfocus "$(sort -n <<<"$windows" | tail -n 1)" key Return
}
press_enter_in 1 && press_enter_in 2 || fail "no question about the list files"
timeout 60 bash -c "while [[ -e '$lists' ]]; do sleep 0.2; done" ||
    fail "answered yes, the uninstallation kept the list files"
[[ ! -e $installed ]] || fail "the uninstallation by hand left $(ls -A "$installed")"
timeout 20 wineserver -k 2>/dev/null || true
wait "$started" || true

# The signed installer's uninstaller, made at installation, is signed too.
timeout 120 wine "$signed/${downloads[2]}" /S || fail "the signed installation ended with $?"
timeout 60 wineserver -w
verifies "$installed/uninstall.exe" || fail "the signed release's uninstaller does not verify"
timeout 120 wine "$installed/uninstall.exe" /S || fail "the signed uninstallation ended with $?"
timeout 60 wineserver -w

unzip -q "$dist/${downloads[1]}" -d "$scratch/unzipped"
wine "$scratch/unzipped/tavelin-namer-$version-windows-x64/tavelin-namer.exe" &
started=$!
window_appears || fail "no window of the program unzipped from the zip"
timeout 20 wineserver -k 2>/dev/null || true
wait "$started" || true
rm -rf "$lists"

if [[ -n $screenshot ]]; then
    echo "== the installer's first page"
    wine "$dist/${downloads[2]}" &
    started=$!
    page=$(timeout 60 xdotool search --sync --onlyvisible --class 'setup.exe' | head -n 1)
    # The page is shown; its bitmap and texts come with the next paint.
    sleep 2
    import -window "$page" "$screenshot"
    echo "screenshot: $screenshot"
    timeout 20 wineserver -k 2>/dev/null || true
    wait "$started" || true
fi

passed_or_exit "the release in $dist is as expected"
