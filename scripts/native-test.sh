#!/usr/bin/env bash
# Builds the pure text rules natively with clang and runs, through CTest, their
# tests under the address and undefined-behaviour sanitizers, each fuzzer over
# its seeds, and a short fuzz run of each. Arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

"$here/setup.sh"
build_native
ctest --test-dir "$native_build_dir" --output-on-failure -j "$(nproc)" "$@"
