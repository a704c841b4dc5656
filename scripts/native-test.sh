#!/usr/bin/env bash
# Builds the pure text rules natively with clang and runs, through CTest, their
# tests under the address and undefined-behaviour sanitizers, each fuzzer over
# its seeds, and a short fuzz run of each. Arguments go to ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
native_build_dir="$build_dir/native"

"$here/setup.sh"
cmake -S "$root_dir/native" -B "$native_build_dir" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$native_build_dir" -j "$(nproc)"
ctest --test-dir "$native_build_dir" --output-on-failure -j "$(nproc)" "$@"
