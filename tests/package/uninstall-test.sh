#!/usr/bin/env bash
# Setup, register (answering the prompt), install a file, then a silent
# uninstall: the types are the standard installer's again, and against the
# prefix before the setup only what the README says stays has changed.
source "$(dirname "$0")/lib.sh"

exe="$sync_folder\\Pelorin.exe"
uninstaller="$sync_folder\\Uninstall Pelorin.exe"
file_exts='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts'
types=(pdb:pdbFile pqa:pqaFile prc:prcFile)

# Pelorin's candidate-opener entries in both class layers and its registered
# application, as Pelorin writes them at a start where the machine's classes
# are refused, or at one where they are not.
seed_candidate_entries() {
    {
        for layer in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
            for type in "${types[@]}"; do
                echo "[$layer\\Software\\Classes\\.${type%%:*}\\OpenWithProgids]"
                echo "\"${type#*:}\"=\"\""
            done
        done
        echo '[HKEY_CURRENT_USER\Software\Classes\Applications\Pelorin.exe\shell\open\command]'
        echo '@="\"C:\\Program Files\\Sync Software\\Pelorin.exe\" \"%1\""'
        echo '[HKEY_CURRENT_USER\Software\Pelorin\Capabilities]'
        echo '"ApplicationName"="Pelorin"'
        echo '[HKEY_CURRENT_USER\Software\Pelorin\Capabilities\FileAssociations]'
        echo '".prc"="prcFile"'
        echo '[HKEY_CURRENT_USER\Software\RegisteredApplications]'
        echo '"Pelorin"="Software\\Pelorin\\Capabilities"'
    } | import_registry
}

# Whether each type's open command and chosen program are the ones given.
expect_openers() {
    local when="$1" state="$2" program="$3"
    for type in "${types[@]}"; do
        expect_eq "$when: the open command of ${type#*:}" "\"\\\"$sync_folder\\$program\\\" \\\"%1\\\"\"" \
            "$(value_in "$state" "HKLM\\Software\\Classes\\${type#*:}\\Shell\\open\\command" "")"
        expect_eq "$when: the program chosen for .${type%%:*}" "\"$program\"" \
            "$(value_in "$state" "$file_exts\\.${type%%:*}" Application)"
    done
}

use_new_prefix uninstall
install_sync_software
prefix_state >"$work/before-setup"

expect_eq "setup's exit status" 0 "$(run_setup)"
# The installed program with /i, as the setup's last page starts it: it asks, and Yes makes it the opener.
start_wine "$exe" /i
driver click "Make Default?" 1011 || fail "no prompt"
wait $! || fail "Pelorin /i failed"
install_through_send_to
seed_candidate_entries
prefix_state >"$work/registered"
expect_openers "registered" "$work/registered" Pelorin.exe

# The uninstaller re-runs itself from %TEMP% and returns at once; the wait is for the prefix's last process.
status=0
run_wine "$uninstaller" /S || status=$?
expect_eq "uninstaller's exit status" 0 "$status"
prefix_state >"$work/after-uninstall"

expect_openers "uninstalled" "$work/after-uninstall" InstApp.exe
queued_for_grace "$sync_folder" || fail "a queued file is gone or changed"

# What stays, as the README lists it: the types handed back to the standard
# installer (the program chosen for each, and their open verbs' default
# selection model), the backup flag, the queued files, the sync software's own
# store, the files that were installed, and the
# uninstaller's copy in %TEMP%, which Windows deletes at the next restart.
# The user's classes key itself stays too: Windows always has it (it holds
# the user's classes hive), Wine makes it with the first key below it.
unexpected="$(unexpected_changes "$work/before-setup" "$work/after-uninstall" \
    '^\+ HKCU\\Software\\Classes$' \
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
