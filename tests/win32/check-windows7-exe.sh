#!/usr/bin/env bash
# Checks that the Windows program EXE starts on Windows 7 SP1: its PE header asks for no later
# Windows (OS and subsystem version 6.1), and it imports none of the scale functions of Windows
# 8.1 and 10 (GetDpiForWindow, SystemParametersInfoForDpi …, all with "Dpi" in their names),
# which it looks up at run time instead; a missing import would stop it before it starts.
# Usage: check-windows7-exe.sh EXE
set -euo pipefail
header=$(x86_64-w64-mingw32-objdump -p "$1")
status=0
for wanted in MajorOSystemVersion=6 MinorOSystemVersion=1 MajorSubsystemVersion=6 \
              MinorSubsystemVersion=1; do
    field=${wanted%=*}
    value=$(awk -v field="$field" '$1 == field {print $2}' <<<"$header")
    if [[ "$value" != "${wanted#*=}" ]]; then
        echo "$field is '$value', not ${wanted#*=}"
        status=1
    fi
done
# The import table lists each function as: hint address, ordinal, name.
imports=$(sed -n '/^The Import Tables/,/^The Function Table\|^PE File Base Relocations/p' <<<"$header" |
    awk 'NF == 3 && $1 ~ /^[0-9a-f]+$/ && $2 ~ /^[0-9]+$/ {print $3}')
if [[ -z "$imports" ]]; then
    echo "no imported function found in $1"
    status=1
fi
if grep -n 'Dpi' <<<"$imports"; then
    echo "imported from a Windows later than 7: the lines above"
    status=1
fi
exit "$status"
