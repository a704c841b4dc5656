#!/usr/bin/env bash
# Setup, register (answering the prompt), install files, Pelorin's entries in
# the user's classes too, then a silent uninstall with the installed Pelorin.exe
# swapped for a stand-in that notes every start: it is never started, the types
# are the standard installer's again in the machine's classes and in the user's,
# and against the prefix before the setup only what the README says stays has changed.
source "$(dirname "$0")/lib.sh"

exe="$sync_folder\\Pelorin.exe"
uninstaller="$sync_folder\\Uninstall Pelorin.exe"
file_exts='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts'
types=(pdb:pdbFile pqa:pqaFile prc:prcFile)

# The types as a standard user's Yes writes them in the user's classes.
seed_user_types() {
    local command='@="\"C:\\Program Files\\Sync Software\\Pelorin.exe\" \"%1\""'
    for type in "${types[@]}"; do
        echo "[HKEY_CURRENT_USER\\Software\\Classes\\${type#*:}\\Shell\\open\\command]"
        echo "$command"
        echo "[HKEY_CURRENT_USER\\Software\\Classes\\${type#*:}\\DefaultIcon]"
        echo '@="C:\\Program Files\\Sync Software\\Pelorin.exe,0"'
        echo "[HKEY_CURRENT_USER\\Software\\Classes\\${type#*:}\\Shell\\open]"
        echo '"MultiSelectModel"="Player"'
    done | import_registry
}

# Whether each type's open command in both layers, and its chosen program, are the ones given.
expect_openers() {
    local when="$1" state="$2" program="$3" layer
    for type in "${types[@]}"; do
        for layer in HKLM HKCU; do
            expect_eq "$when: the open command of ${type#*:} in $layer's classes" \
                "\"\\\"$sync_folder\\$program\\\" \\\"%1\\\"\"" \
                "$(value_in "$state" "$layer\\Software\\Classes\\${type#*:}\\Shell\\open\\command" "")"
        done
        expect_eq "$when: the program chosen for .${type%%:*}" "\"$program\"" \
            "$(value_in "$state" "$file_exts\\.${type%%:*}" Application)"
    done
}

use_new_prefix uninstall
install_sync_software
prefix_state >"$work/before-setup"

expect_eq "setup's exit status" 0 "$(run_setup)"
# The installed program with /i: it asks, and Yes makes it the opener.
start_wine "$exe" /i
driver click "Make Default?" 1011 || fail "no prompt"
wait $! || fail "Pelorin /i failed"
install_through_send_to
seed_user_entries "$sync_folder"
seed_user_types
prefix_state >"$work/registered"
expect_openers "registered" "$work/registered" Pelorin.exe

# A stand-in that notes each start of its own in InstApp-started.log, beside it.
cp "$PELORIN_BIN/InstApp.exe" "$(unix_path "$exe")"
# The uninstaller re-runs itself from %TEMP% and returns at once; the wait is for the prefix's last process.
status=0
run_wine "$uninstaller" /S || status=$?
expect_eq "uninstaller's exit status" 0 "$status"
prefix_state >"$work/after-uninstall"

[ ! -e "$(unix_path "$sync_folder\\InstApp-started.log")" ] ||
    fail "the uninstaller started the program in the install folder: $(cat "$(unix_path "$sync_folder\\InstApp-started.log")")"
expect_openers "uninstalled" "$work/after-uninstall" InstApp.exe
queued_for_grace "$sync_folder" || fail "a queued file is gone or changed"

# What stays, as the README lists it: the types handed back to the standard
# installer (the program chosen for each, their open verbs' default selection
# model, and in the user's classes the installer's command and icon where they
# named Pelorin), the backup flag, the queued files, the sync software's own
# store, the files that were installed, and the uninstaller's copy in %TEMP%,
# which Windows deletes at the next restart. The user's classes key itself
# stays too: Windows always has it (it holds the user's classes hive), Wine
# makes it with the first key below it.
unexpected="$(unexpected_changes "$work/before-setup" "$work/after-uninstall" \
    '^\+ HKCU\\Software\\Classes$' \
    '^\+ HKCU\\Software\\Classes\\(pdb|pqa|prc)File(\\DefaultIcon( \[\] "C:\\Program Files\\Sync Software\\InstApp\.exe,0")?|\\Shell(\\open( \[MultiSelectModel\] "Document")?(\\command( \[\] "\\"C:\\Program Files\\Sync Software\\InstApp\.exe\\" \\"%1\\"")?)?)?)?$' \
    '^\+ HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts(\\\.(pdb|pqa|prc)( \[Application\] "InstApp\.exe")?)?$' \
    '^\+ HKCU\\Software\\BackupBuddy( \[SkipOnNextHotSync\] dword:00000001)?$' \
    '^\+ HKLM\\Software\\Classes\\(pdb|pqa|prc)File\\Shell\\open \[MultiSelectModel\] "Document"$' \
    '^\+ C:/Program Files/Sync Software/Users/(Grace/(Install/((Memo\.prc|To Do\.pdb|Clock\.pqa) .*)?)?)?$' \
    '^[-+] C:/Program Files/Sync Software/(sync-store\.ini|calls\.log) ' \
    '^\+ C:/Handheld Files/((Memo\.prc|To Do\.pdb) .*)?$' \
    '^\+ C:/Handheld/(Clock\.pqa .*)?$' \
    '^\+ C:/users/root/Temp/~nsu[^/]*\.tmp/(Un\.exe .*)?$' \
    '^\+ HKLM\\System\\CurrentControlSet\\Control\\Session Manager \[PendingFileRenameOperations\] str\(7\):"\\\?\?\\C:\\users\\root\\Temp\\~nsu[^"]*"$')"
[ -z "$unexpected" ] || fail "left behind or changed, against the prefix before the setup:"$'\n'"$unexpected"
finish
