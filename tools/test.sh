#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, those of the Windows program
# under Wine included; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
cmake --workflow --preset testing
cmake --workflow --preset windows
