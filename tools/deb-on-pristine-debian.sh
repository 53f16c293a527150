#!/usr/bin/env bash
# Tries the Debian package as a user of a fresh Debian SUITE (bookworm for Debian 12, trixie for
# Debian 13) would: makes a pristine root with mmdebstrap (variant apt, the archives taken from this
# machine's own apt sources), adds only a virtual display, the tools to find and photograph a
# window and the zh_CN.UTF-8 locale, installs DEB there with apt (its dependencies and
# recommendations from the archive), starts the program from its desktop entry's command as an
# ordinary user in zh_CN under Xvfb, waits for its window, photographs the screen, then purges the
# package with its now unneeded dependencies and lists every file that stays. The user's list
# files stay by design: they are the user's own.
# Prints the window's title, the screenshot's path and what stays; exits non-zero when the
# installation, the start or the purge failed.
# Needs root (asks sudo otherwise), about 2 GiB of free disk and a few minutes.
# Usage: tools/deb-on-pristine-debian.sh SUITE DEB
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
suite=${1:?usage: $0 SUITE DEB}
deb=$(realpath "${2:?usage: $0 SUITE DEB}")
if [[ $(id -u) -ne 0 ]]; then
    exec sudo -- "$0" "$@"
fi
"$checkout/tools/install-deps.sh" --fresh-root
# shellcheck source=lib/debian-root.sh
source "$checkout/tools/lib/debian-root.sh"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/tavelin-deb-$suite.XXXXXX")
root=$work/root
trap 'rm -rf --one-file-system "$work"' EXIT

echo "== Making a pristine $suite root"
sources=$(debian_sources "$suite")
[[ -n "$sources" ]] || { echo "no Debian entry in this machine's apt sources" >&2; exit 1; }
echo "$sources" | mmdebstrap --quiet --variant=apt \
    --include=passwd,xvfb,xauth,x11-apps,xdotool,locales \
    --customize-hook='echo "zh_CN.UTF-8 UTF-8" >"$1/etc/locale.gen"' \
    --customize-hook='chroot "$1" locale-gen' \
    --customize-hook='chroot "$1" useradd --create-home parent' \
    "$suite" "$root" -
cp "$deb" "$root/root/"
grep PRETTY_NAME "$root/etc/os-release"

# Runs in the root as root: installs, starts the program as the user, purges, and writes the
# file lists before and after into /root.
cat >"$root/root/try.sh" <<'EOF'
set -uo pipefail
deb=$1
# Every file of the system, less the kernel's and apt's own bookkeeping and this script's.
files() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /root -o -path /var/log -o -path /var/cache -o -path /var/lib/apt \
        -o -path /var/lib/dpkg \) -prune -o -print | sort
}
files >/root/before.txt
packages() { dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
packages >/root/packages-before.txt
# mmdebstrap leaves no package lists behind.
apt-get update -q >/root/install.log 2>&1 || { tail -n 30 /root/install.log; exit 2; }
apt-get install -y -q "/root/$deb" >>/root/install.log 2>&1 || { tail -n 30 /root/install.log; exit 2; }
grep -E '^(Setting up|Unpacking) tavelin-namer' /root/install.log

Xvfb :5 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X5 ]] && break; sleep 0.1; done
command=$(sed -n 's/^Exec=//p' /usr/share/applications/tavelin-namer.desktop)
class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/tavelin-namer.desktop)
runuser -u parent -- env -i HOME=/home/parent USER=parent LANG=zh_CN.UTF-8 DISPLAY=:5 \
    PATH=/usr/bin:/bin XDG_RUNTIME_DIR=/tmp sh -c "exec $command" >/root/program.log 2>&1 &
started=0
if window=$(DISPLAY=:5 timeout 30 xdotool search --sync --onlyvisible --classname "^$class\$"); then
    started=1
    # The window's first paint: the list files are written before it is shown.
    sleep 2
    echo "window: $(DISPLAY=:5 xdotool getwindowname "$window")"
    DISPLAY=:5 xwd -root -silent >/root/screen.xwd
    echo "list files: $(cd /home/parent/.local/share/tavelin-namer 2>/dev/null && echo *)"
else
    echo "no window of class $class within 30 s; the program said:"
    cat /root/program.log
fi
pkill -u parent || true
dpkg-query -L tavelin-namer >/root/ours.txt
apt-get purge -y -q tavelin-namer >/root/purge.log 2>&1 &&
    apt-get autoremove --purge -y -q >>/root/purge.log 2>&1 || { tail -n 30 /root/purge.log; exit 3; }
grep -c '^Purging configuration files' /root/purge.log | sed 's/^/packages purged: /'
files >/root/after.txt
# What the purge and the autoremoval left: packages that came with the program, and files that
# are new since before the installation, those of no package apart.
echo "packages that stay: $(comm -13 /root/packages-before.txt <(packages) | tr '\n' ' ')"
comm -13 /root/before.txt /root/after.txt | grep -v '^/home/' >/root/new-files.txt
echo "new files that stay: $(wc -l </root/new-files.txt), of them owned by no package:"
# dpkg may know a file by its name outside /usr (/bin/mount for /usr/bin/mount).
unowned=$(xargs -r -d '\n' dpkg-query -S </root/new-files.txt 2>&1 >/dev/null |
    sed -n 's/^dpkg-query: no path found matching pattern //p' |
    while read -r file; do dpkg-query -S "${file#/usr}" >/dev/null 2>&1 || echo "$file"; done)
echo "${unowned:-(none)}"
echo "files of the package that stay: $(while read -r path; do
    [[ -e $path && ! -d $path ]] && echo "$path"; done </root/ours.txt | grep . || echo "(none)")"
echo "files in the user's home:"
find /home/parent -type f -newer /root/before.txt | sort
[[ $started == 1 ]]
EOF
status=0
in_root "$root" bash /root/try.sh "$(basename "$deb")" || status=$?
if [[ -f $root/root/screen.xwd ]]; then
    shot=${TMPDIR:-/var/tmp}/tavelin-deb-$suite.png
    convert "xwd:$root/root/screen.xwd" "$shot"
    echo "screenshot: $shot"
fi
exit $status
