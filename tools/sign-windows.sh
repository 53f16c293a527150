#!/usr/bin/env bash
# Signs Windows programs (the program, the installer) in place with osslsigncode: an Authenticode
# SHA-256 signature by the certificate CERT (PEM or DER; a chain in one PEM file is kept whole)
# with its private key KEY, naming the program and the maker's home page. With TIMESTAMP, the
# address of an RFC 3161 time-stamp server, the signature is stamped there, so that it stays valid
# after the certificate expires; an empty TIMESTAMP signs without a stamp.
# The maker's certificate and key are never kept in the repository.
# Usage: tools/sign-windows.sh CERT KEY TIMESTAMP FILE...
set -euo pipefail
cert=${1:?usage: $0 CERT KEY TIMESTAMP FILE...}
key=${2:?usage: $0 CERT KEY TIMESTAMP FILE...}
timestamp=${3?usage: $0 CERT KEY TIMESTAMP FILE...}
shift 3
[[ $# -gt 0 ]] || { echo "usage: $0 CERT KEY TIMESTAMP FILE..." >&2; exit 2; }
stamp=()
[[ -n $timestamp ]] && stamp=(-ts "$timestamp")
for file in "$@"; do
    signed=$(mktemp -u "$file.XXXXXX")
    if ! osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n "Tavelin宝宝起名" \
        -i "http://tavelin.cn/" "${stamp[@]}" -in "$file" -out "$signed" >/dev/null; then
        rm -f "$signed"
        echo "signing $file failed" >&2
        exit 1
    fi
    chmod --reference="$file" "$signed"
    mv "$signed" "$file"
    echo "signed $file"
done
