#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, and runs
# every test: the component and end-to-end tests under Wine on a virtual display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

"$here/setup.sh"
"$here/format.sh" --check
# The text rules natively, under the address and undefined-behaviour sanitizers, and fuzzed briefly.
"$here/native-test.sh"
build_windows
fresh_wine_prefix "$build_dir/wineprefix"
run_on_virtual_display ctest --test-dir "$build_dir" --output-on-failure --timeout 600 "$@"
