#!/usr/bin/env bash
# Writes the release files from a built Pelorin.exe into a folder: the archive
# Pelorin-<version>.zip, the setup Pelorin-<version>-setup.exe and SHA256SUMS.
# The same input gives the same bytes: every time stamp is SOURCE_DATE_EPOCH
# (when unset, the last commit's time, or outside a clone the setup script's),
# the archive holds its entries in a fixed order with fixed modes and no
# owners or extra times, and the setup stores no file dates.
#
# With PELORIN_SIGN_PFX naming a PKCS#12 file, Pelorin.exe, the uninstaller
# and the setup are signed twice each (package/sign.sh: SHA-1, then a nested
# SHA-256 signature), each at that same time, and time-stamped by the server in
# PELORIN_SIGN_TIMESTAMP_URL; without one, sign.sh refuses and nothing is
# written, unless PELORIN_SIGN_TEST=1 asks for the tests' untimestamped signatures.
#
#   package/make-dist.sh <Pelorin.exe> <product.env> <output folder> <entries include>
#
# product.env is the build's list of the product's facts (cmake/product.env.in):
# the version, the publisher and the copyright year come from there. The
# entries include is the setup's registry include, made from the program's own
# layout and entries (package/NsisEntries.cpp).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exe="$1" out="$3" entries="$4"
source "$2"
version="$PELORIN_VERSION"
epoch="${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct 2>/dev/null || stat -c %Y "$here/Pelorin.nsi")}"
export SOURCE_DATE_EPOCH="$epoch"
zip_name="Pelorin-$version.zip"
setup_name="Pelorin-$version-setup.exe"

mkdir -p "$out"
stage="$(mktemp -d "$out/stage.XXXXXX")"
trap 'rm -rf "$stage"' EXIT

# Windows text files: CRLF line ends.
to_windows_text() { sed 's/\r*$/\r/' "$1" >"$2"; }
cp "$exe" "$stage/Pelorin.exe"
signing=()
if [ -n "${PELORIN_SIGN_PFX:-}" ]; then
    bash "$here/sign.sh" "$stage/Pelorin.exe"
    # makensis signs the uninstaller before it packs it, and the setup it writes.
    signing=(-DSIGN="$here/sign.sh")
fi
to_windows_text "$here/README.txt" "$stage/README.txt"
to_windows_text "$here/../LICENSE" "$stage/LICENSE.txt"
chmod 644 "$stage"/*
touch -d "@$epoch" "$stage"/*

rm -f "$out/$zip_name" "$out/$setup_name" "$out/SHA256SUMS"
# zip stores local times: UTC makes them the same everywhere.
(cd "$stage" && TZ=UTC zip -q -X -D "$out/$zip_name" Pelorin.exe README.txt LICENSE.txt)
makensis -V2 -WX -DVERSION="$version" -DPUBLISHER="$PELORIN_PUBLISHER" -DCOPYRIGHT_YEAR="$PELORIN_COPYRIGHT_YEAR" \
    -DPROGRAM="$stage/Pelorin.exe" -DPROGRAM_SIZE="$(stat -c %s "$stage/Pelorin.exe")" -DLICENSE="$stage/LICENSE.txt" -DENTRIES="$entries" "${signing[@]}" \
    -DOUTFILE="$out/$setup_name" "$here/Pelorin.nsi"
(cd "$out" && sha256sum "$zip_name" "$setup_name" >SHA256SUMS)
