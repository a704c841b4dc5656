#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest. Wine's own background
# processes, started by the first program, would inherit CTest's output pipe
# and keep it waiting; they get a file instead, which is shown afterwards.
#
# A run passes only when GoogleTest finished: it removes its premature-exit
# file on the way out, so a file left behind means the program ended early,
# as a test that reaches ExitProcess(0) would with status 0. The file is made
# here before the start, so an end before GoogleTest begins counts as well.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
log="$(mktemp)"
marker="$(mktemp)"
trap 'rm -f "$log" "$marker"' EXIT

# Into a file, not a pipe: a server it might start would hold a pipe open.
winepath -w "$marker" </dev/null >"$log" 2>/dev/null
TEST_PREMATURE_EXIT_FILE="$(head -n 1 "$log")" wine "$@" </dev/null >"$log" 2>&1
status=$?
cat "$log"
if [ -e "$marker" ]; then
    echo "wine-run.sh: $(basename "$1") ended before GoogleTest finished (exit status $status)" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"
