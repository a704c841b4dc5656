#!/usr/bin/env bash
# Runs a command on a virtual display of its own, for tests that CTest runs side by side.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
start_virtual_display || exit 1
"$@"
status=$?
stop_virtual_display
exit "$status"
