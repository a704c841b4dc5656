#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest. Wine's own background
# processes, started by the first program, would inherit CTest's output pipe
# and keep it waiting; they get a file instead, which is shown afterwards.
set -u
log="$(mktemp)"
wine "$@" </dev/null >"$log" 2>&1
status=$?
cat "$log"
rm -f "$log"
exit $status
