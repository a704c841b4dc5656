#!/usr/bin/env bash
# The release archive holds the program, the user's guide and the licence, in
# that order, the texts with Windows line ends; SHA256SUMS covers the archive
# and the setup and verifies.
source "$(dirname "$0")/lib.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

expect_eq "the archive's entries" "Pelorin.exe README.txt LICENSE.txt" "$(unzip -Z1 "$zip_file" | paste -sd' ')"
unzip -p "$zip_file" Pelorin.exe | cmp -s - "$PELORIN_BIN/Pelorin.exe" || fail "Pelorin.exe is not the one built"
for text in README.txt:package/README.txt LICENSE.txt:LICENSE; do
    unzip -p "$zip_file" "${text%%:*}" >"$work/entry"
    sed 's/$/\r/' "$source_dir/${text#*:}" | cmp -s - "$work/entry" ||
        fail "${text%%:*} is not ${text#*:} with Windows line ends"
done

expect_eq "the files SHA256SUMS covers" "$(basename "$zip_file") $(basename "$setup_exe")" \
    "$(awk '{print $2}' "$PELORIN_DIST/SHA256SUMS" | paste -sd' ')"
(cd "$PELORIN_DIST" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not verify"
finish
