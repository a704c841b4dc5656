#!/usr/bin/env bash
# Builds the release (MinSizeRel, in a fresh build/release) and writes into
# dist/: Pelorin-<version>.zip, Pelorin-<version>-setup.exe and SHA256SUMS.
# Byte-identical from clone to clone of one commit: every time stamp is the
# last commit's (SOURCE_DATE_EPOCH, unless it is set already).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
release_dir="$build_dir/release"
dist_dir="$root_dir/dist"

"$here/setup.sh"
[ -z "$(git -C "$root_dir" status --porcelain)" ] || echo "note: uncommitted changes: this is not the last commit's release"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$root_dir" log -1 --format=%ct)}"
# Fresh, so that no program linked under another commit's time stamp is kept.
rm -rf "$release_dir"
cmake -S "$root_dir" -B "$release_dir" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root_dir/cmake/toolchain-mingw-i686.cmake" >/dev/null
cmake --build "$release_dir" -j "$(nproc)" --target dist >/dev/null
rm -rf "$dist_dir"
mkdir -p "$dist_dir"
cp "$release_dir"/dist/* "$dist_dir/"
(cd "$dist_dir" && stat -c '%s bytes  %n' Pelorin-* SHA256SUMS && cat SHA256SUMS)
