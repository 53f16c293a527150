# For a check script that goes on after a failed check and reports them all at its end: fail
# notes one failure, passed_or_exit ends the script with how many there were, or prints what
# held.
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
passed_or_exit() {
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "$*"
}
