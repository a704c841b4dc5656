#!/usr/bin/env bash
# Signs one Windows program in place with Debian's osslsigncode (2.5 on
# Debian 12: only its options are used), for package/make-dist.sh and, through
# NSIS's !finalize and !uninstfinalize, for the setup and its uninstaller.
#
# Two signatures: a SHA-1 one first, the only kind Windows XP reads, and a
# nested SHA-256 one (-nest), which Windows 7 and later read. Each is
# time-stamped, so that it stays valid after the certificate expires: the SHA-1
# one by the older Authenticode protocol (-t), which every Windows reads, the
# SHA-256 one by RFC 3161 (-ts). One address serves both, as a code-signing
# authority's time-stamp server does.
#
#   PELORIN_SIGN_PFX            the PKCS#12 file holding the key and certificate
#   PELORIN_SIGN_PASSWORD       its password (may be empty)
#   PELORIN_SIGN_TIMESTAMP_URL  the time-stamp server; without it nothing is signed
#   PELORIN_SIGN_TEST           1: the tests' switch, signing without time stamps
#                               when no server is given
#   SOURCE_DATE_EPOCH           the signing time: the last commit's, so that
#                               without time stamps one key signs the same bytes
#                               the same way from clone to clone
#
#   package/sign.sh <program>
set -euo pipefail
file="$1"
: "${PELORIN_SIGN_PFX:?}" "${SOURCE_DATE_EPOCH:?}"
timestamp_url="${PELORIN_SIGN_TIMESTAMP_URL:-}"
if [ -z "$timestamp_url" ] && [ "${PELORIN_SIGN_TEST:-}" != 1 ]; then
    echo "package/sign.sh: PELORIN_SIGN_TIMESTAMP_URL is not set. A signature without a time stamp turns" \
        "invalid when the certificate expires: set PELORIN_SIGN_TIMESTAMP_URL to your certificate authority's" \
        "time-stamp server (PELORIN_SIGN_TEST=1 signs without one, for tests only)." >&2
    exit 1
fi
sha1_stamp=() sha256_stamp=()
[ -z "$timestamp_url" ] || { sha1_stamp=(-t "$timestamp_url"); sha256_stamp=(-ts "$timestamp_url"); }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The password from a file, not the command line, which every user of the machine can read.
(umask 077 && printf '%s' "${PELORIN_SIGN_PASSWORD:-}" >"$work/password")
sign() {
    osslsigncode sign -pkcs12 "$PELORIN_SIGN_PFX" -readpass "$work/password" -n "Pelorin" -time "$SOURCE_DATE_EPOCH" \
        "$@" >/dev/null
}
sign -h sha1 "${sha1_stamp[@]}" -in "$file" -out "$work/sha1"
sign -nest -h sha256 "${sha256_stamp[@]}" -in "$work/sha1" -out "$work/signed"
cat "$work/signed" >"$file"
