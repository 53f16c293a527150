#!/usr/bin/env bash
# Builds the Debian package with the package workflow and checks it as a user's system would
# see it: lintian finds no error or warning; the desktop entry and the AppStream metainfo taken
# from the package are valid; Depends holds the libraries and a CJK font; the package holds
# exactly the expected files, with a stripped, hardened binary without RUNPATH; and the program unpacked
# into a scratch root starts from its desktop entry's command on a virtual display, shows its
# window under the desktop entry's StartupWMClass and writes its four list files.
# Usage: tests/package/check_package.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

# A package left from an earlier version must not stand in for the one built now.
rm -f build/package/tavelin-namer_*.deb
cmake --workflow --preset package

debs=(build/package/tavelin-namer_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "expected one .deb, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}

# shellcheck source=../../tools/lib/virtual-display.sh
source tools/lib/virtual-display.sh
# shellcheck source=../../tools/lib/checks.sh
source tools/lib/checks.sh
scratch=$(mktemp -d)
pids=()
# Stops what was started, the last first: the program before its display.
clean_up() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    stop_virtual_display
    rm -rf "$scratch"
}
trap clean_up EXIT

echo "== lintian $deb"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/tavelin-namer.desktop

echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop entry is not valid"

echo "== appstreamcli validate"
# The id is the maker's address, tavelin.cn, in reverse-DNS form.
metainfo=usr/share/metainfo/cn.tavelin.namer.metainfo.xml
appstreamcli validate --no-net "$root/$metainfo" || fail "AppStream metainfo is not valid"

echo "== Depends and Recommends"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in 'fonts-wqy-microhei | fonts-noto-cjk' libqt6widgets6 libqt6gui6 libqt6core6 \
    libjpeg62-turbo libstdc++6 libc6; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == qt6-translations-l10n ]] || fail "Recommends is '$recommends'"

echo "== files"
expected=(
    usr/bin/tavelin-namer
    usr/share/applications/tavelin-namer.desktop
    usr/share/doc/tavelin-namer/changelog.gz
    usr/share/doc/tavelin-namer/copyright
    usr/share/man/man1/tavelin-namer.1.gz
    "$metainfo"
)
for size in 16 24 32 48 64 72 96 128; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tavelin-namer.png")
done
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $actual == "$wanted" ]] || fail "files differ from the expected list:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

binary=$root/usr/bin/tavelin-namer
dynamic=$(readelf -d "$binary")
[[ $dynamic != *RUNPATH* && $dynamic != *RPATH* ]] || fail "the binary has a RUNPATH or RPATH"
[[ $(readelf -S "$binary") != *.symtab* ]] || fail "the binary is not stripped"

echo "== hardening"
# hardening-check (devscripts) reads the hardening features from the binary. Control-flow
# protection is not asked for: Debian 12's C library start files are not marked for it.
hardening=$(hardening-check "$binary" || true)
echo "$hardening"
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    grep -q "^ $feature: yes" <<<"$hardening" || fail "hardening-check: $feature is not yes"
done
# With stack-clash protection a frame larger than a page is set up a page at a time, each page
# probed; without it, one instruction moves the stack pointer past the guard page.
large_frames=
while read -r size; do
    if ((16#$size > 4096)); then
        large_frames+=" 0x$size"
    fi
done < <(objdump -d --no-show-raw-insn "$binary" | grep -oE 'sub +\$0x[0-9a-f]+,%rsp' |
    sed -E 's/.*\$0x([0-9a-f]+),.*/\1/')
[[ -z $large_frames ]] || fail "stack frames set up without probes:$large_frames bytes"

echo "== start from the desktop entry on a virtual display"
start_virtual_display 1280x800x24
command=$(sed -n 's/^Exec=//p' "$desktop")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $root/usr/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "no icon named $icon"
mkdir "$scratch/data" "$scratch/home"
mkdir -m 700 "$scratch/runtime"
# shellcheck disable=SC2086 # the Exec line is a command with its arguments
PATH=$root/usr/bin:$PATH HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime \
    XDG_DATA_HOME=$scratch/data $command &
pids+=($!)
if window=$(timeout 20 xdotool search --sync --onlyvisible --classname "^$wm_class\$"); then
    xprop -id "$window" WM_CLASS
    xprop -id "$window" WM_CLASS | grep -q "= \"$wm_class\", \"$wm_class\"\$" ||
        fail "WM_CLASS does not match StartupWMClass=$wm_class"
    for list in nzz nhz azz ahz; do
        [[ -s $scratch/data/tavelin-namer/$list.txt ]] || fail "no list file $list.txt"
    done
else
    fail "no window of class $wm_class appeared within 20 s"
fi

passed_or_exit "package $deb as expected"
