#!/usr/bin/env bash
# Makes the release twice, each time from a clean clone of this checkout's last commit in a
# folder of its own (cmake --workflow --preset dist), and compares the two build/dist folders byte
# for byte; where a file differs, diffoscope says how. Prints the downloads' sizes and checksums;
# exits non-zero when anything differs. Takes two whole builds (tens of minutes).
# Usage: tools/reproducible-release.sh
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
"$checkout/tools/install-deps.sh" --dist
revision=$(git -C "$checkout" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/var/tmp}/tavelin-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

for run in first second; do
    echo "== $run clean clone"
    git clone --quiet --no-hardlinks "$checkout" "$work/$run"
    git -C "$work/$run" checkout --quiet "$revision"
    (cd "$work/$run" && cmake --workflow --preset dist >"$work/$run.log" 2>&1) ||
        { tail -n 40 "$work/$run.log" >&2; exit 1; }
done

status=0
for file in "$work"/first/build/dist/*; do
    name=$(basename "$file")
    if cmp -s "$file" "$work/second/build/dist/$name"; then
        printf '%-45s %9d bytes, the same in both\n' "$name" "$(stat -c %s "$file")"
    else
        echo "$name differs:"
        diffoscope "$file" "$work/second/build/dist/$name" || true
        status=1
    fi
done
[[ $(ls "$work/first/build/dist") == "$(ls "$work/second/build/dist")" ]] ||
    { echo "the two runs made different files" >&2; status=1; }
cat "$work/first/build/dist/SHA256SUMS"
exit $status
