#!/usr/bin/env bash
# Makes the release's downloads in OUT from the host build tree BUILD (configured with the package
# preset and built): the Debian package, a zip of the Windows program with its Chinese guide and
# licence, a per-user Windows installer, and SHA256SUMS over the three. The Windows program is
# built with the windows preset in build/windows. Every file time inside the downloads is the
# last commit's (SOURCE_DATE_EPOCH, unless given), so that the same sources make the same bytes.
# With TAVELIN_SIGN_CERT and TAVELIN_SIGN_KEY (and TAVELIN_SIGN_TIMESTAMP, a time-stamp server's
# address) the program is signed before it is packed, the uninstaller as NSIS makes it, and the
# installer last.
# Run by the dist target: cmake --workflow --preset dist.
# Usage: tools/make-dist.sh VERSION BUILD OUT
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=${1:?usage: $0 VERSION BUILD OUT}
build=$(realpath "${2:?usage: $0 VERSION BUILD OUT}")
out=$(realpath -m "${3:?usage: $0 VERSION BUILD OUT}")
: "${SOURCE_DATE_EPOCH:=$(git -C "$source_dir" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH

signing=()
if [[ -n ${TAVELIN_SIGN_CERT:-} || -n ${TAVELIN_SIGN_KEY:-} ]]; then
    signing=("$source_dir/tools/sign-windows.sh" "${TAVELIN_SIGN_CERT:-}" "${TAVELIN_SIGN_KEY:-}"
             "${TAVELIN_SIGN_TIMESTAMP:-}")
fi
sign() {
    if ((${#signing[@]} > 0)); then
        "${signing[@]}" "$@"
    fi
}

rm -rf "$out"
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

echo "== Debian package"
(cd "$build" && cpack -G DEB -B "$stage/deb" >/dev/null)
cp "$stage/deb/tavelin-namer_${version}_amd64.deb" "$out/"

echo "== Windows program"
(cd "$source_dir" && cmake --preset windows >/dev/null &&
    cmake --build --preset windows --target tavelin-namer)
files=$stage/files
mkdir "$files"
cp "$source_dir/build/windows/win32/tavelin-namer.exe" "$files/"
sign "$files/tavelin-namer.exe"
# Notepad on every Windows version reads UTF-8 with its byte-order mark, and lines ending in CR LF.
for text in "使用说明.txt:packaging/windows/使用说明.txt" "许可证.txt:packaging/copyright"; do
    printf '\xef\xbb\xbf' >"$files/${text%%:*}"
    sed 's/$/\r/' "$source_dir/${text#*:}" >>"$files/${text%%:*}"
done
touch --date="@$SOURCE_DATE_EPOCH" "$files"/*

echo "== zip"
zip_name=tavelin-namer-$version-windows-x64
python3 - "$files" "$out/$zip_name.zip" "$zip_name" <<'EOF'
# Entries in a fixed order with fixed times and modes; names beyond ASCII are marked UTF-8.
import os, sys, time, zipfile
files, archive, folder = sys.argv[1:]
stamp = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zip:
    for name in sorted(os.listdir(files)):
        entry = zipfile.ZipInfo(f"{folder}/{name}", date_time=stamp)
        entry.external_attr = 0o644 << 16
        entry.compress_type = zipfile.ZIP_DEFLATED
        with open(os.path.join(files, name), "rb") as source:
            zip.writestr(entry, source.read(), compresslevel=9)
EOF

echo "== installer"
installer=tavelin-namer-$version-setup.exe
# Four numbers for the installer's version resource: 1.1 is 1.1.0.0.
numbers=$version
while [[ $(tr -cd . <<<"$numbers") != ... ]]; do numbers+=.0; done
# The uninstaller, which the installer carries, is signed by the same command as it is made.
sign_uninstaller=()
if ((${#signing[@]} > 0)); then
    sign_uninstaller=(-DSIGN="$(printf '%q ' "${signing[@]}")")
fi
# makensis crashes on the installer's Chinese texts without a UTF-8 locale, as on a fresh machine
# where none is set; its output is the same in any.
LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_NUMBERS="$numbers" \
    -DFILES="$files" -DOUTFILE="$out/$installer" -DICON="$source_dir/data/tavelin-namer.ico" \
    "${sign_uninstaller[@]}" "$source_dir/packaging/windows/installer.nsi"
sign "$out/$installer"

echo "== SHA256SUMS"
(cd "$out" && sha256sum -- *.deb *.zip *.exe >SHA256SUMS && cat SHA256SUMS)
