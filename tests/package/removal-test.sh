#!/usr/bin/env bash
# Two removals that leave the PC as found. Where the sync software was removed
# first (its libraries, its installer and its registrations), the uninstaller
# finds no installer to hand the types back to and takes Pelorin's values out:
# no registry value names Pelorin.exe afterwards. Where Pelorin never held the
# types, a setup and an uninstall leave the types' entries, and everything else,
# as they were.
source "$(dirname "$0")/lib.sh"

exe="$sync_folder\\Pelorin.exe"
uninstaller="$sync_folder\\Uninstall Pelorin.exe"
# What an uninstall leaves of its own: its copy in %TEMP%, deleted at the next restart.
uninstaller_copy=(
    '^\+ C:/users/root/Temp/~nsu[^/]*\.tmp/(Un\.exe .*)?$'
    '^\+ HKLM\\System\\CurrentControlSet\\Control\\Session Manager \[PendingFileRenameOperations\] str\(7\):"\\\?\?\\C:\\users\\root\\Temp\\~nsu[^"]*"$'
)

uninstall() {
    local status=0
    run_wine "$uninstaller" /S || status=$?
    expect_eq "$1: uninstaller's exit status" 0 "$status"
}

echo "-- the sync software removed first"
use_new_prefix sync-software-removed
install_sync_software
expect_eq "setup's exit status" 0 "$(run_setup)"
start_wine "$exe" /i
driver click "Make Default?" 1011 || fail "no prompt"
wait $! || fail "Pelorin /i failed"
seed_user_entries "$sync_folder"
for f in INSTAIDE.dll CONDMGR.dll UserData.dll InstApp.exe; do rm -f "$(unix_path "$sync_folder\\$f")"; done
{
    echo '[-HKEY_CURRENT_USER\Software\U.S. Robotics]'
    echo '[-HKEY_LOCAL_MACHINE\Software\Classes\Applications\Instapp.exe]'
    echo '[-HKEY_LOCAL_MACHINE\Software\Classes\.prc\OpenWithProgids]'
} | import_registry
prefix_state >"$work/before"
grep -qiF 'Pelorin.exe' "$work/before" || fail "nothing named Pelorin.exe before the uninstall"
uninstall "the sync software removed"
prefix_state >"$work/after"
left="$(grep -iF 'Pelorin.exe' "$work/after" | grep -F ' [' || true)"
[ -z "$left" ] || fail "values still naming Pelorin.exe:"$'\n'"$left"

echo "-- Pelorin never held the types"
use_new_prefix never-held
install_sync_software
prefix_state >"$work/before"
expect_eq "setup's exit status" 0 "$(run_setup)"
uninstall "never held"
prefix_state >"$work/after"
unexpected="$(unexpected_changes "$work/before" "$work/after" "${uninstaller_copy[@]}")"
[ -z "$unexpected" ] || fail "a setup and an uninstall changed:"$'\n'"$unexpected"
finish
