#!/usr/bin/env bash
# Pelorin open (its install dialog up) while the setup or the uninstaller
# runs: silent, the setup ends with 11 and the uninstaller with 21, each
# changing nothing, the program file kept to the byte; interactive, the setup
# says "Pelorin is open: close its window and press Retry" and stays on its
# folder page. Once the dialog is closed, the
# setup replaces the program. The folder has no blanks: only then does the
# uninstaller's _?= (run in place, so its own exit status is the one seen)
# pass through wine.
source "$(dirname "$0")/lib.sh"

folder='C:\SyncSoftware'
exe="$folder\\Pelorin.exe"
uninstaller="$folder\\Uninstall Pelorin.exe"
caption="Pelorin $PELORIN_VERSION Setup"

use_new_prefix in-use
install_sync_software
make_sync_files "$folder"
expect_eq "first setup's exit status" 0 "$(run_setup "/D=$folder")"
# Another build of the program, as an earlier version would be: its bytes must stay.
printf 'an earlier build' >>"$(unix_path "$exe")"
cp "$(unix_path "$exe")" "$work/earlier.exe"

mkdir -p "$drive_c/Handheld Files"
echo "handheld file" >"$drive_c/Handheld Files/Memo.prc"
# The install dialog up: the prompt answered No, the dialog left open.
open_pelorin() {
    start_wine "$exe" 'C:\Handheld Files\Memo.prc'
    pelorin=$!
    driver click "Make Default?" 1010 || fail "no prompt"
    driver wait "$PELORIN_CAPTION" >/dev/null || fail "no install dialog"
}
close_pelorin() {
    driver click "$PELORIN_CAPTION" 2 || fail "the install dialog did not close"
    wait "$pelorin" || true
}
# A first start and Cancel writes what every start writes; the state is read
# with no process left, and a second start writes nothing new.
open_pelorin
close_pelorin
prefix_state >"$work/before"
open_pelorin

expect_eq "silent setup's exit status while Pelorin is open" 11 "$(run_setup "/D=$folder")"
status=0
run_wine "$uninstaller" /S "_?=$folder" || status=$?
expect_eq "silent uninstaller's exit status while Pelorin is open" 21 "$status"
cmp -s "$work/earlier.exe" "$(unix_path "$exe")" || fail "Pelorin.exe was changed while open"

# The setup's own pages: licence, components, then the folder page's Install.
start_wine "$setup_exe" "/D=$folder"
setup=$!
driver click "$caption " 1 && driver press "$caption " 1 || fail "no licence or components page"
driver press "$caption" 1 || fail "no folder page"
expect_eq "the message" "Pelorin is open: close its window and press Retry." "$(driver text "$caption" 65535)"
driver click "$caption" 2
driver press "$caption" 2
driver click "$caption" 6 || fail "no question before leaving"
wait "$setup" || true
cmp -s "$work/earlier.exe" "$(unix_path "$exe")" || fail "Pelorin.exe was changed while open"

close_pelorin
prefix_state >"$work/after"
# The stand-in libraries note each call of the second start in calls.log.
unexpected="$(unexpected_changes "$work/before" "$work/after" '^[-+] C:/SyncSoftware/calls\.log ')"
[ -z "$unexpected" ] || fail "the refused setups and uninstaller changed:"$'\n'"$unexpected"

expect_eq "silent setup's exit status once Pelorin is closed" 0 "$(run_setup "/D=$folder")"
unzip -p "$zip_file" Pelorin.exe | cmp -s - "$(unix_path "$exe")" || fail "Pelorin.exe was not replaced once closed"
finish
