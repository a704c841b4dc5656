#!/usr/bin/env bash
# Signs one Windows program in place with Debian's osslsigncode (2.5 on
# Debian 12: only its options are used), for package/make-dist.sh and, through
# NSIS's !finalize and !uninstfinalize, for the setup and its uninstaller.
#
#   PELORIN_SIGN_PFX            the PKCS#12 file holding the key and certificate
#   PELORIN_SIGN_PASSWORD       its password (may be empty)
#   PELORIN_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server, if any
#   SOURCE_DATE_EPOCH           the signing time: the last commit's, so that
#                               without a time-stamp server one key signs the
#                               same bytes the same way from clone to clone
#
#   package/sign.sh <program>
set -euo pipefail
file="$1"
: "${PELORIN_SIGN_PFX:?}" "${SOURCE_DATE_EPOCH:?}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The password from a file, not the command line, which every user of the machine can read.
(umask 077 && printf '%s' "${PELORIN_SIGN_PASSWORD:-}" >"$work/password")
timestamp=()
[ -z "${PELORIN_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$PELORIN_SIGN_TIMESTAMP_URL")
osslsigncode sign -pkcs12 "$PELORIN_SIGN_PFX" -readpass "$work/password" -h sha256 -n "Pelorin" \
    -time "$SOURCE_DATE_EPOCH" "${timestamp[@]}" -in "$file" -out "$work/signed" >/dev/null
cat "$work/signed" >"$file"
