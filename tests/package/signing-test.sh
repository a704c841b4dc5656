#!/usr/bin/env bash
# Signing with a throwaway self-signed certificate made here: the packaging
# command (package/make-dist.sh, which scripts/package.sh runs) signs
# Pelorin.exe, the uninstaller and the setup; osslsigncode verifies each against
# that certificate and names its subject (and fails without it, as for any
# certificate Windows does not trust); and two packagings with the one key,
# without a time-stamp server, give the same bytes.
source "$(dirname "$0")/lib.sh"
: "${PELORIN_ENTRIES:?}"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
subject="Pelorin Signing Test"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$subject/O=Pelorin Project" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2>>"$log"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -passout pass:throwaway \
    -out "$work/signing.pfx" 2>>"$log"

package() {
    PELORIN_SIGN_PFX="$work/signing.pfx" PELORIN_SIGN_PASSWORD=throwaway \
        bash "$source_dir/package/make-dist.sh" "$PELORIN_BIN/Pelorin.exe" "$PELORIN_PRODUCT_ENV" "$1" \
        "$PELORIN_ENTRIES" >>"$log" 2>&1 || fail "the packaging command failed"
}
package "$work/dist"
package "$work/again"

signed_setup="$work/dist/$(basename "$setup_exe")"
unzip -p "$work/dist/$(basename "$zip_file")" Pelorin.exe >"$work/Pelorin.exe"
use_new_prefix signed
install_sync_software
setup_exe="$signed_setup"
expect_eq "signed setup's exit status" 0 "$(run_setup)"
settle

for file in "$work/Pelorin.exe" "$signed_setup" "$(unix_path "$sync_folder\\Uninstall Pelorin.exe")"; do
    name="$(basename "$file")"
    if osslsigncode verify -CAfile "$work/certificate.pem" -in "$file" >"$work/verify.txt" 2>&1; then
        grep -qF "CN=$subject" "$work/verify.txt" || fail "$name: the verification names no subject $subject"
    else
        fail "$name: no signature that verifies against the certificate: $(tail -3 "$work/verify.txt")"
    fi
    ! osslsigncode verify -in "$file" >/dev/null 2>&1 || fail "$name: verifies without the self-signed certificate"
done
for file in "$(basename "$zip_file")" "$(basename "$setup_exe")"; do
    cmp -s "$work/dist/$file" "$work/again/$file" || fail "$file: two signed packagings differ"
done
finish
