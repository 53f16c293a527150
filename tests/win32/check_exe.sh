#!/usr/bin/env bash
# Checks the Windows program as it is shipped:
# - it imports no DLL outside the KnownDLLs of every Windows version it runs on: Windows looks for
#   any other DLL first beside the program, where a download may have planted one;
# - its PE header carries no time stamp, and a second build of it (AGAIN) is the same bytes;
# - it has neither symbols nor debugging sections;
# - the libraries it is made of were compiled with the stack protector.
# Usage: check_exe.sh OBJDUMP NM EXE AGAIN LIBRARY...
set -uo pipefail
objdump=$1 nm=$2 exe=$3 again=$4
shift 4
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# KnownDLLs shared by Windows 7 and later (lower case); the system loads these from System32 only.
known=" advapi32.dll comdlg32.dll gdi32.dll imagehlp.dll imm32.dll kernel32.dll msctf.dll
        msvcrt.dll normaliz.dll nsi.dll ole32.dll oleaut32.dll psapi.dll rpcrt4.dll sechost.dll
        setupapi.dll shell32.dll shlwapi.dll user32.dll wldap32.dll ws2_32.dll "
headers=$("$objdump" -p "$exe") || { fail "$exe is no PE file objdump reads"; exit 1; }
imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
echo "imports: $(echo $imports)"
[[ -n $imports ]] || fail "no import table found"
for dll in $imports; do
    [[ $known == *" $dll "* ]] || fail "imports $dll, which is no KnownDLL"
done

# TimeDateStamp: four bytes, eight bytes into the PE header, whose offset is at 0x3c.
pe=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
stamp=$(od -An -tu4 -j$((pe + 8)) -N4 "$exe" | tr -d ' ')
[[ $stamp == 0 ]] || fail "the PE header has the time stamp $stamp"
cmp "$exe" "$again" || fail "two builds of the program differ"

sections=$("$objdump" -h "$exe")
grep -q '\.debug' <<<"$sections" && fail "the program has debugging sections"
[[ $("$nm" "$exe" 2>&1) == *"no symbols"* ]] || fail "the program has symbols"

for library in "$@"; do
    [[ $("$nm" "$library") == *" U __stack_chk_fail"$'\n'* ]] ||
        fail "$(basename "$library") was compiled without the stack protector"
done

((failures == 0)) || exit 1
echo "the program is as shipped"
