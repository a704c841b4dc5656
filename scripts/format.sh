#!/usr/bin/env bash
# Formats every C++ file of the project with clang-format (.clang-format); with
# --check it changes nothing and fails, naming the files, when one is not formatted.
# Files git tracks or would track count; ignored ones (the build folder) do not.
#
#   scripts/format.sh [--check]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

case "${1:-}" in
    "") mode=(-i) ;;
    --check) mode=(--dry-run --Werror) ;;
    *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

cd "$root_dir"
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "scripts/format.sh: no C++ files found under $root_dir" >&2; exit 1; }
clang-format "${mode[@]}" -- "${files[@]}" ||
    { echo "scripts/format.sh: files above not formatted; scripts/format.sh formats them" >&2; exit 1; }
