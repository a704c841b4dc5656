#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, and runs
# every test: the Windows tests under Wine, side by side, each in a prefix and on
# a virtual display of its own (tests/wine-run.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

"$here/setup.sh"
"$here/format.sh" --check
# The text rules natively, under the address and undefined-behaviour sanitizers, and fuzzed briefly.
"$here/native-test.sh"
build_windows
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$(test_jobs)" "$@"
