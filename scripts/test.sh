#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, and runs
# every test: the Windows tests under Wine, side by side, each in a prefix and on
# a virtual display of its own (tests/wine-run.sh); alongside them the text rules
# natively. Arguments go to the Windows tests' ctest.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

"$here/setup.sh"
"$here/format.sh" --check
# The text rules natively, under the address and undefined-behaviour sanitizers, and fuzzed
# briefly: beside the Windows build and tests and at the lowest priority, so that they take the
# processors mostly while the Windows tests wait for Wine. Their output follows the Windows tests'.
mkdir -p "$build_dir"
native_log="$build_dir/native-test.log"
setsid nice -n 19 "$here/native-test.sh" >"$native_log" 2>&1 </dev/null &
native_pid=$!
trap 'kill -- -"$native_pid" 2>/dev/null || true' EXIT

windows_status=0
{ build_windows && ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$(test_jobs)" "$@"; } ||
    windows_status=$?
native_status=0
wait "$native_pid" || native_status=$?
trap - EXIT
echo
echo "Native tests ($native_log):"
cat "$native_log"
[ "$native_status" -eq 0 ] || echo "test.sh: the native tests failed (exit status $native_status)" >&2
[ "$windows_status" -eq 0 ] || echo "test.sh: the Windows build or tests failed (exit status $windows_status)" >&2
[ "$native_status" -eq 0 ] && [ "$windows_status" -eq 0 ]
