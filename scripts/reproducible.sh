#!/usr/bin/env bash
# Packages the last commit twice, from two clones in two different folders,
# one after the other, and compares Pelorin.exe, the archive and the setup
# byte for byte. Prints each file's checksum in both, and exits 1 when any
# differs. Takes about as long as two release builds.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
unset PELORIN_BUILD_DIR SOURCE_DATE_EPOCH

commit="$(git -C "$root_dir" rev-parse HEAD)"
[ -z "$(git -C "$root_dir" status --porcelain)" ] || echo "note: uncommitted changes are not in the clones"
base="$(mktemp -d)"
trap 'rm -rf "$base"' EXIT
clones=("$base/a/Pelorin" "$base/another-folder/deeper/pelorin-clone")
started=$SECONDS
for clone in "${clones[@]}"; do
    git clone -q "$root_dir" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
    "$clone/scripts/package.sh" >/dev/null
done

echo "Commit $commit, packaged in ${clones[0]} and in ${clones[1]}:"
same=1
files=(build/release/bin/Pelorin.exe)
for f in "${clones[0]}"/dist/*; do files+=("dist/${f##*/}"); done
for f in "${files[@]}"; do
    sums=()
    for clone in "${clones[@]}"; do sums+=("$(sha256sum "$clone/$f" | cut -c1-16)"); done
    verdict=identical
    cmp -s "${clones[0]}/$f" "${clones[1]}/$f" || { verdict=DIFFERENT; same=0; }
    printf '%-40s %9d bytes  %s  %s  %s\n' "$f" "$(stat -c %s "${clones[0]}/$f")" "${sums[@]}" "$verdict"
done
echo "Both runs took $((SECONDS - started)) s."
[ "$same" = 1 ]
