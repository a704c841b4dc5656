#!/usr/bin/env bash
# Runs a Windows test program under Wine for CTest, in a Wine prefix and on a
# virtual display of its own, so that CTest may run test programs side by side:
# the prefix is a fresh copy of the template (PELORIN_WINE_TEMPLATE, made by
# make-prefix.sh) at PELORIN_TEST_PREFIX, and is removed again when the run
# passes. One server serves the whole run, started apart from our streams; Wine's
# own background processes, started by the first program, would inherit CTest's
# output pipe and keep it waiting: they get a file instead, shown afterwards.
#
# A run passes only when GoogleTest finished: it removes its premature-exit
# file on the way out, so a file left behind means the program ended early,
# as a test that reaches ExitProcess(0) would with status 0. The file is made
# here before the start, so an end before GoogleTest begins counts as well.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
: "${PELORIN_WINE_TEMPLATE:?}" "${PELORIN_TEST_PREFIX:?}"
log="$(mktemp)"
marker="$(mktemp)"
export WINEPREFIX="$PELORIN_TEST_PREFIX"
unset WINESERVER
finish() {
    stop_wine "$WINEPREFIX"
    stop_virtual_display
    rm -f "$log" "$marker"
}
trap finish EXIT

stop_wine "$WINEPREFIX"
copy_wine_prefix "$PELORIN_WINE_TEMPLATE" "$WINEPREFIX" || exit 1
start_virtual_display || exit 1
wineserver -p </dev/null >/dev/null 2>&1
# The scale a test asks for (PELORIN_TEST_DPI), which Wine takes from the prefix at the start.
if [ -n "${PELORIN_TEST_DPI:-}" ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$PELORIN_TEST_DPI" /f \
        </dev/null >/dev/null 2>&1 || exit 1
fi

# Into a file, not a pipe: a process it might start would hold a pipe open.
winepath -w "$marker" </dev/null >"$log" 2>/dev/null
TEST_PREMATURE_EXIT_FILE="$(head -n 1 "$log")" wine "$@" </dev/null >"$log" 2>&1
status=$?
cat "$log"
if [ -e "$marker" ]; then
    echo "wine-run.sh: $(basename "$1") ended before GoogleTest finished (exit status $status)" >&2
    [ "$status" -ne 0 ] || status=1
fi
if [ "$status" -eq 0 ]; then
    stop_wine "$WINEPREFIX"
    rm -rf "$WINEPREFIX"
else
    echo "wine-run.sh: the prefix is kept for a look: $WINEPREFIX" >&2
fi
exit "$status"
