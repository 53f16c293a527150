#!/usr/bin/env bash
# Tries the README's two commands as a new user on a fresh Debian 12 would: makes a pristine
# Debian 12 root with mmdebstrap (variant apt, plus git and ca-certificates; the archive taken
# from this machine's own apt sources), clones this checkout's HEAD into it, and there, in a
# clean environment (no LANG, no TZ, no display), runs tools/run.sh, starts the program it built
# on a virtual display, then runs tools/test.sh. Prints the test command's summary and the time
# of each step; exits non-zero when any step failed.
# Needs root (asks sudo otherwise), about 8 GiB of free disk and 20 to 30 minutes.
# Usage: tools/fresh-root-test.sh [--keep]   (--keep leaves the root in place and says where)
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
keep=false
[[ "${1:-}" == "--keep" ]] && keep=true
if [[ $(id -u) -ne 0 ]]; then
    exec sudo -- "$0" "$@"
fi
"$checkout/tools/install-deps.sh" --fresh-root

# shellcheck source=lib/debian-root.sh
source "$checkout/tools/lib/debian-root.sh"

work=$(mktemp -d "${TMPDIR:-/var/tmp}/tavelin-fresh-root.XXXXXX")
root=$work/root
clean_up() {
    if $keep; then
        echo "The root stays in $root"
    else
        rm -rf --one-file-system "$work"
    fi
}
trap clean_up EXIT

timings=()
step_start=$SECONDS
timed() {
    timings+=("$(printf '%-34s %5d s' "$1" $((SECONDS - step_start)))")
    step_start=$SECONDS
}

echo "== Making a pristine Debian 12 root in $root"
sources=$(debian_sources bookworm)
[[ -n "$sources" ]] || { echo "no Debian 12 entry in this machine's apt sources" >&2; exit 1; }
echo "$sources" | mmdebstrap --quiet --variant=apt --include=git,ca-certificates bookworm "$root" -
timed "pristine root (mmdebstrap)"

git clone --quiet --no-hardlinks "$checkout" "$root/root/tavelin-namer"
echo "Cloned $(git -C "$checkout" log -1 --format='%h %s') into /root/tavelin-namer"

failed=0
echo "== tools/run.sh"
# Without a display it builds the program, then says how to start it.
set +e
in_root "$root" bash -c 'cd /root/tavelin-namer && tools/run.sh' >"$work/run.log" 2>&1
status=$?
set -e
tail -n 3 "$work/run.log"
if [[ $status -ne 1 ]] || ! grep -q "xvfb-run" "$work/run.log"; then
    echo "FAILED: tools/run.sh ended with $status without the advice to use xvfb-run" >&2
    failed=1
fi
timed "tools/run.sh (install, build)"

echo "== The program it built, started as it advised"
# Still running after five seconds on the virtual display: it started and stayed up.
set +e
in_root "$root" bash -c 'cd /root/tavelin-namer &&
    xvfb-run -a -s "-screen 0 1280x800x24" timeout 5 build/release/qt/tavelin-namer'
status=$?
set -e
if [[ $status -ne 124 ]]; then
    echo "FAILED: the program ended with $status within five seconds" >&2
    failed=1
else
    echo "the program ran until stopped"
fi
timed "the program under xvfb-run"

echo "== tools/test.sh"
set +e
in_root "$root" bash -c 'cd /root/tavelin-namer && tools/test.sh' >"$work/test.log" 2>&1
status=$?
set -e
# The test command's own summary: its table and total.
sed -n '/^== Summary/,$p' "$work/test.log"
if [[ $status -ne 0 ]]; then
    echo "FAILED: tools/test.sh ended with $status; its last lines before the summary:" >&2
    sed -n '/^== Summary/q;p' "$work/test.log" | tail -n 40 >&2
    failed=1
fi
timed "tools/test.sh (install, all tests)"
logs=${TMPDIR:-/var/tmp}/tavelin-fresh-root
cp "$work/run.log" "$logs-run.log"
cp "$work/test.log" "$logs-test.log"
echo "Logs: $logs-run.log, $logs-test.log"

echo "== Times"
printf '%s\n' "${timings[@]}"
printf '%-34s %5d s\n' "total" "$SECONDS"
exit $failed
