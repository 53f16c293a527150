#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then builds the Debian package
# and checks it, then builds the Windows program and runs its tests under Wine; exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake --workflow --preset testing
cmake --workflow --preset sanitize
cmake --workflow --preset fuzz
tests/package/check_package.sh
cmake --workflow --preset windows
