#!/usr/bin/env bash
# Builds libjpeg for Windows (a static library for mingw-w64) from Debian's libjpeg-turbo source
# package, fetched with apt-get source from the archives this machine's own apt sources name.
# Usage: tools/build-libjpeg-windows.sh PREFIX
# Leaves PREFIX/include and PREFIX/lib/libjpeg.a; does nothing when they are already there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(realpath -m "${1:?usage: $0 PREFIX}")
[[ -f "$prefix/lib/libjpeg.a" && -f "$prefix/include/jpeglib.h" ]] && exit 0

work="$prefix.work"
rm -rf "$work"
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/cache/archives/partial" "$work/src"
: >"$work/sources.list"

# deb-src twins of the machine's binary package sources, in a private apt configuration so that
# the system's own apt state is left alone.
shopt -s nullglob
for file in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$work/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$file" >>"$work/sources.list.d/from-lists.list"
done
apt_options=(
    -o "Dir::Etc::SourceList=$work/sources.list"
    -o "Dir::Etc::SourceParts=$work/sources.list.d"
    -o "Dir::State::Lists=$work/lists"
    -o "Dir::Cache=$work/cache"
    -o "APT::Sandbox::User=$(id -un)"
    -o "Debug::NoLocking=true"
)
echo "Fetching Debian's libjpeg-turbo source package"
apt-get "${apt_options[@]}" -qq update
(cd "$work/src" && apt-get "${apt_options[@]}" -qq source libjpeg-turbo >/dev/null)
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
[[ -n "$source_dir" ]] || { echo "libjpeg-turbo source not unpacked" >&2; exit 1; }

# Only the static library, without the SIMD code (which would need an assembler).
cmake -S "$source_dir" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$work/install" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF >/dev/null
cmake --build "$work/build" --target jpeg-static >/dev/null

mkdir -p "$prefix/include" "$prefix/lib"
cp "$source_dir"/{jpeglib.h,jmorecfg.h,jerror.h} "$work/build/jconfig.h" "$prefix/include/"
cp "$work/build/libjpeg.a" "$prefix/lib/"
rm -rf "$work"
echo "libjpeg for Windows built in $prefix"
