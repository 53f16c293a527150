#!/usr/bin/env bash
# Installs what is missing, then runs every workflow: the ordinary tests, the same under the
# sanitizers, the fuzz targets, the Debian package's checks, the Windows program's tests under
# Wine and the release's checks (made from the build trees the package and windows rows leave).
# Each runs even when an earlier one failed; a summary table closes the run, and the exit status
# is non-zero when any workflow failed. Each workflow's output is also kept in
# build/test-logs/<workflow>.log.
set -uo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test || exit 1

workflows=(testing sanitize fuzz package windows dist)
logs=build/test-logs
mkdir -p "$logs"
rows=()
all_passed=0
all_failed=0
any_failed=0

# The counts of a workflow's tests from ctest's closing line ("… 3 tests failed out of 370");
# the package's and the release's checks count as one test each. Prints "tests passed failed",
# or "- - -" when the workflow stopped before its tests ran.
counts() {
    local workflow=$1 status=$2 log=$3 line
    if [[ $workflow == package || $workflow == dist ]]; then
        ((status == 0)) && echo "1 1 0" || echo "1 0 1"
        return
    fi
    line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
        echo "${BASH_REMATCH[2]} $((BASH_REMATCH[2] - BASH_REMATCH[1])) ${BASH_REMATCH[1]}"
    else
        echo "- - -"
    fi
}

for workflow in "${workflows[@]}"; do
    echo "== $workflow"
    log=$logs/$workflow.log
    start=$SECONDS
    if [[ $workflow == package ]]; then
        tests/package/check_package.sh 2>&1 | tee "$log"
    elif [[ $workflow == dist ]]; then
        tests/dist/check_dist.sh 2>&1 | tee "$log"
    else
        cmake --workflow --preset "$workflow" 2>&1 | tee "$log"
    fi
    status=${PIPESTATUS[0]}
    read -r tests passed failed < <(counts "$workflow" "$status" "$log")
    result=passed
    if ((status != 0)); then
        result=FAILED
        any_failed=1
    fi
    [[ $passed == - ]] || all_passed=$((all_passed + passed))
    # A workflow that failed without a failed test (its build, say) counts as one failure.
    if [[ $failed != - && $failed -gt 0 ]]; then
        all_failed=$((all_failed + failed))
    elif ((status != 0)); then
        all_failed=$((all_failed + 1))
    fi
    rows+=("$(printf '%-10s %6s %7s %7s %7d s  %s' "$workflow" "$tests" "$passed" "$failed" \
        $((SECONDS - start)) "$result")")
done

echo "== Summary"
printf '%-10s %6s %7s %7s %9s  %s\n' workflow tests passed failed time result
printf '%s\n' "${rows[@]}"
echo "total: $all_passed passed, $all_failed failed"
exit $any_failed
