#!/usr/bin/env bash
# Signing with throwaway self-signed certificates made here, one for signing and
# one for a stand-in time-stamp server on the loopback address
# (timestamp-server.py). The packaging command (package/make-dist.sh, which
# scripts/package.sh runs):
# - refuses to sign without a time-stamp server, naming the variable, and
#   writes no release file;
# - with one, signs Pelorin.exe, the uninstaller and the setup twice each, SHA-1
#   first and a nested SHA-256 signature after it, both time-stamped: osslsigncode
#   verifies each signature and its time stamp against those certificates (and
#   fails without them, as for any certificate Windows does not trust);
# - with the tests' switch and no server, signs the same way without time stamps,
#   and two packagings with the one key give the same bytes.
source "$(dirname "$0")/lib.sh"
: "${PELORIN_ENTRIES:?}"
# What the cases set themselves.
unset PELORIN_SIGN_TEST PELORIN_SIGN_TIMESTAMP_URL
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
subject="Pelorin Signing Test"
tsa="$work/tsa"
mkdir -p "$tsa"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$subject/O=Pelorin Project" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2>>"$log"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -passout pass:throwaway \
    -out "$work/signing.pfx" 2>>"$log"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Pelorin Test Time Stamps" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=critical,timeStamping" \
    -keyout "$tsa/tsa.key" -out "$tsa/tsa.pem" 2>>"$log"
echo 01 >"$tsa/serial"
cat >"$tsa/tsa.cnf" <<EOF
[tsa]
default_tsa = stand_in
[stand_in]
serial = $tsa/serial
signer_cert = $tsa/tsa.pem
signer_key = $tsa/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.4146.2.3
digests = sha1, sha256
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha1
EOF

# Packages into the folder given with the environment's signing settings; its
# output, the refusal's message included, goes to $work/package.txt.
package() {
    PELORIN_SIGN_PFX="$work/signing.pfx" PELORIN_SIGN_PASSWORD=throwaway \
        bash "$source_dir/package/make-dist.sh" "$PELORIN_BIN/Pelorin.exe" "$PELORIN_PRODUCT_ENV" "$1" \
        "$PELORIN_ENTRIES" >"$work/package.txt" 2>&1
}
# Each signature of a file, in order: its digest and whether it carries a time
# stamp that verifies against the stand-in's certificate ("SHA1 stamped").
# osslsigncode 2.5 and 2.9 both print these lines.
signatures() {
    osslsigncode verify -CAfile "$work/certificate.pem" -TSA-CAfile "$tsa/tsa.pem" -in "$1" >"$work/verify.txt" 2>&1 ||
        { echo "no signature that verifies: $(tail -3 "$work/verify.txt" | tr '\n' ' ')"; return; }
    grep -qF "CN=$subject" "$work/verify.txt" || echo "no signer $subject"
    awk '/^Signature Index:/ { if (n++) print digest, stamp; digest = ""; stamp = "unstamped" }
         /^Message digest algorithm +: / && digest == "" { digest = $NF }
         /^Timestamp Server Signature verification: ok/ { stamp = "stamped" }
         END { if (n) print digest, stamp }' "$work/verify.txt"
}
check_signatures() {
    local name file="$2"
    name="$(basename "$file")"
    expect_eq "$name: its signatures" "$(printf 'SHA1 %s\nSHA256 %s' "$1" "$1")" "$(signatures "$file")"
    ! osslsigncode verify -in "$file" >/dev/null 2>&1 || fail "$name: verifies without the self-signed certificate"
}

echo "-- no time-stamp server"
if PELORIN_SIGN_TIMESTAMP_URL='' package "$work/refused"; then
    fail "the packaging signed without a time-stamp server"
fi
grep -qF PELORIN_SIGN_TIMESTAMP_URL "$work/package.txt" ||
    fail "the refusal does not name PELORIN_SIGN_TIMESTAMP_URL: $(cat "$work/package.txt")"
[ -z "$(ls -A "$work/refused" 2>/dev/null)" ] || fail "the refused packaging wrote: $(ls "$work/refused")"

echo "-- time-stamped, installed"
python3 "$(dirname "$0")/timestamp-server.py" "$tsa" "$tsa/port" 240 >>"$log" 2>&1 &
server=$!
for _ in $(seq 50); do [ -s "$tsa/port" ] && break; sleep 0.1; done
PELORIN_SIGN_TIMESTAMP_URL="http://127.0.0.1:$(cat "$tsa/port")" package "$work/dist" ||
    fail "the time-stamped packaging failed: $(tail -5 "$work/package.txt")"
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true

signed_setup="$work/dist/$(basename "$setup_exe")"
unzip -p "$work/dist/$(basename "$zip_file")" Pelorin.exe >"$work/Pelorin.exe"
use_new_prefix signed
install_sync_software
setup_exe="$signed_setup"
expect_eq "signed setup's exit status" 0 "$(run_setup)"
settle
for file in "$work/Pelorin.exe" "$signed_setup" "$(unix_path "$sync_folder\\Uninstall Pelorin.exe")"; do
    check_signatures stamped "$file"
done

echo "-- the tests' switch: no time stamps, the same bytes twice"
export PELORIN_SIGN_TEST=1
package "$work/test" || fail "the packaging with the tests' switch failed: $(tail -5 "$work/package.txt")"
package "$work/again" || fail "the packaging with the tests' switch failed: $(tail -5 "$work/package.txt")"
unzip -p "$work/test/$(basename "$zip_file")" Pelorin.exe >"$work/test/Pelorin.exe"
for file in "$work/test/Pelorin.exe" "$work/test/$(basename "$setup_exe")"; do
    check_signatures unstamped "$file"
done
for file in "$(basename "$zip_file")" "$(basename "$setup_exe")"; do
    cmp -s "$work/test/$file" "$work/again/$file" || fail "$file: two signed packagings differ"
done
finish
