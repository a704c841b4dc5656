#!/usr/bin/env bash
# A silent setup into a prefix holding the stand-in sync software: into the
# folder the sync software registered, and into another given by /D=. It ends
# with 0, writes only the program, its uninstaller, the two shortcuts and the
# Add/Remove Programs entry, and the program then works from there: a file
# sent to it through the Send To entry is queued for the user chosen.
source "$(dirname "$0")/lib.sh"

# Whether a shortcut file names the program (it holds the target's path as 8-bit text).
names_program() { grep -aqF "$2" "$1"; }

check_installed_into() {
    local folder="$1" before="$2" after="$3"
    local exe="$folder\\Pelorin.exe" uninstaller="$folder\\Uninstall Pelorin.exe"
    local files="${folder#C:\\}"
    files="C:/${files//\\//}"

    unzip -p "$zip_file" Pelorin.exe >"$work/packaged.exe"
    cmp -s "$work/packaged.exe" "$(unix_path "$exe")" || fail "$folder: Pelorin.exe is not the packaged one"
    [ -f "$(unix_path "$uninstaller")" ] || fail "$folder: no uninstaller"
    names_program "$(unix_path "$start_menu_link")" "$exe" || fail "the Start-menu shortcut does not start $exe"
    names_program "$(unix_path "$send_to_link")" "$exe" || fail "the Send To shortcut does not start $exe"

    local size=$(( ($(stat -c %s "$(unix_path "$exe")") + $(stat -c %s "$(unix_path "$uninstaller")") + 1023) / 1024 ))
    local -a values=(
        "DisplayName|\"Pelorin\""
        "DisplayVersion|\"$PELORIN_VERSION\""
        "Publisher|\"$PELORIN_PUBLISHER\""
        "DisplayIcon|\"$exe,0\""
        "InstallLocation|\"$folder\""
        "EstimatedSize|dword:$(printf '%08x' "$size")"
        "UninstallString|\"\\\"$uninstaller\\\"\""
        "QuietUninstallString|\"\\\"$uninstaller\\\" /S\""
        "NoModify|dword:00000001"
        "NoRepair|dword:00000001"
        "SendToShortcut|\"$send_to_link\""
    )
    for entry in "${values[@]}"; do
        expect_eq "Add/Remove value ${entry%%|*}" "${entry#*|}" "$(value_in "$after" "$arp_key" "${entry%%|*}")"
    done

    local unexpected
    unexpected="$(unexpected_changes "$before" "$after" \
        "^\+ $files/(Pelorin|Uninstall Pelorin)\.exe " \
        '^\+ C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Pelorin\.lnk ' \
        '^\+ C:/users/root/AppData/Roaming/Microsoft/Windows/SendTo/Pelorin\.lnk ' \
        "^\+ ${arp_key//\\/\\\\}( |$)")"
    [ -z "$unexpected" ] || fail "$folder: the setup changed more than it is meant to:"$'\n'"$unexpected"
}

# Each case: its name, the folder the setup must choose, and the arguments after /S.
cases=(
    "registered folder|$sync_folder|"
    "folder given by /D=|C:\\Other Sync Software|/D=C:\\Other Sync Software"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name folder args <<<"$case"
    echo "-- $name"
    use_new_prefix "${name//[^a-zA-Z]/-}"
    install_sync_software
    [ "$folder" = "$sync_folder" ] || make_sync_files "$folder"
    prefix_state >"$work/before"
    expect_eq "$name: setup's exit status" 0 "$(run_setup "$args")"
    prefix_state >"$work/after"
    check_installed_into "$folder" "$work/before" "$work/after"
    # The program works from there: the No leaves the types alone.
    install_through_send_to 1010
    queued_for_grace "$folder" || fail "$folder: a file sent was not queued for Grace"
done
finish
