#!/usr/bin/env bash
# Long fuzzing sessions, for developers:
#
#     tools/fuzz.sh TARGET [SECONDS] [LIBFUZZER-OPTION...]
#
# TARGET is a target of tests/fuzz/: gbktext_fuzz, listlines_fuzz, jpegdecoder_fuzz or
# textbridge_fuzz. SECONDS defaults to 600. Installs what is missing, builds the fuzz preset
# (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz, then
# fuzzes from the committed seeds in tests/fuzz/corpus/TARGET/ and from what earlier sessions
# found, which build/fuzz/tests/fuzz/TARGET.work/corpus/ keeps. A crash, leak, hang (over 10 s)
# or failed property ends the session and leaves its input in
# build/fuzz/tests/fuzz/TARGET.work/artifacts/. Replay one with
#
#     build/fuzz/tests/fuzz/TARGET FILE
#
# and once it is fixed, copy it into tests/fuzz/corpus/TARGET/ so that every test run replays it.
# Options such as -jobs=2 go to libFuzzer as they are. tools/test.sh runs each target too, as a
# test: its seeds, then a few seconds of fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
if [[ -z "$target" || ! -d "tests/fuzz/corpus/$target" ]]; then
    echo "usage: tools/fuzz.sh TARGET [SECONDS] [LIBFUZZER-OPTION...]; targets:" \
        "$(cd tests/fuzz/corpus && echo *)" >&2
    exit 2
fi
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))

tools/install-deps.sh --test
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=build/fuzz/tests/fuzz/$target.work
mkdir -p "$work/corpus" "$work/artifacts"
exec "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@" \
    "$work/corpus" "tests/fuzz/corpus/$target"
