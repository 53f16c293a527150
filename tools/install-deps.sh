#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, and only those that
# are missing; Xvfb comes with the base set for machines without a display. --package adds what
# making the .deb needs, --test what the tests, the benchmarks and the package's and the release's
# checks need, --windows what building and testing the Windows program needs, --dist what making
# the release's downloads needs, --fresh-root what tools/fresh-root-test.sh and
# tools/deb-on-pristine-debian.sh need, --unicode what tools/make_grapheme_table.py needs. Runs
# apt-get as root, or through sudo for an ordinary user; apt's own output goes to a log that is
# shown only when the installation fails.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkgconf
    qt6-base-dev libqt6widgets6 qt6-translations-l10n
    libjpeg62-turbo-dev
    fonts-wqy-microhei
    xvfb xauth
)
# What the package workflow and the checks of its result need.
packaging=(dpkg-dev file)
package_checks=(lintian appstream desktop-file-utils devscripts binutils)
if [[ "${1:-}" == "--package" ]]; then
    packages+=("${packaging[@]}")
fi
# Making the release's downloads: the Windows installer, signatures, the zip and its checks.
release=(nsis osslsigncode python3 git unzip openssl)
# The Windows program: mingw-w64 cross-compilers, dpkg-dev to unpack Debian's libjpeg-turbo source
# package, GoogleTest's sources to cross-build, and Wine to run the tests.
windows=(g++-mingw-w64-x86-64-posix dpkg-dev googletest wine wine64)
if [[ "${1:-}" == "--test" ]]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libxcb-damage0-dev
               python3 x11-utils xdotool
               at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi orca openbox xsel
               weston xwayland imagemagick tzdata
               clang-14 libclang-rt-14-dev "${packaging[@]}" "${package_checks[@]}"
               "${windows[@]}" "${release[@]}" diffoscope-minimal)
fi
if [[ "${1:-}" == "--windows" ]]; then
    packages+=("${windows[@]}")
fi
if [[ "${1:-}" == "--dist" ]]; then
    packages+=("${packaging[@]}" "${windows[@]}" "${release[@]}")
fi
if [[ "${1:-}" == "--fresh-root" ]]; then
    packages=(mmdebstrap python3 util-linux git imagemagick)
fi
if [[ "${1:-}" == "--screenshot" ]]; then
    packages+=(x11-utils xdotool imagemagick xsel)
fi
if [[ "${1:-}" == "--artwork" ]]; then
    packages+=(python3 python3-pil fonts-arphic-ukai fonts-wqy-microhei)
fi
# The Unicode Character Database that tools/make_grapheme_table.py reads.
if [[ "${1:-}" == "--unicode" ]]; then
    packages+=(python3 unicode-data)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
echo "Installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
log=$(mktemp "${TMPDIR:-/tmp}/tavelin-install-deps.XXXXXX.log")
if ! { "${as_root[@]}" apt-get update -qq &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
           --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Installing failed; apt's whole output is in $log" >&2
    exit 1
fi
echo "Installed $(grep -c '^Setting up ' "$log") packages"
rm -f "$log"
