#!/usr/bin/env bash
# A silent setup into a prefix holding the stand-in sync software: into the
# folder the sync software registered for the user, into another given by /D=,
# and, with no folder registered for the user, into the folder of the standard
# installer registered for every user. It ends with 0, writes only the program,
# its uninstaller, the two shortcuts, the Add/Remove Programs entry and, machine-
# wide, the entries that offer Pelorin, byte for byte as a start of Pelorin
# writes them; before any start, every type's "Open with" class opens the
# installed Pelorin. The program then works from there: files sent to it
# through the Send To entry are queued for the user chosen.
source "$(dirname "$0")/lib.sh"

# Whether the shortcut passes the switch given (its arguments are 16-bit text).
passes_switch() { holds_wide_text "$1" "$2"; }

# Every class an extension's OpenWithProgids names, and every class Pelorin's
# capabilities give for it, opens the installed Pelorin, as the setup left them;
# the capabilities show Pelorin's icon, and "Open with" offers Pelorin for the
# three types alone.
check_offered() {
    local state="$1" exe="$2" ext class
    local ours="\"\\\"$exe\\\" \\\"%1\\\"\""
    expect_eq "RegisteredApplications, Pelorin" '"Software\Pelorin\Capabilities"' \
        "$(value_in "$state" 'HKLM\Software\RegisteredApplications' Pelorin)"
    expect_eq "the capabilities' ApplicationIcon" "\"$exe,0\"" \
        "$(value_in "$state" 'HKLM\Software\Pelorin\Capabilities' ApplicationIcon)"
    expect_eq "the types Open with offers Pelorin for" ".pdb .pqa .prc" \
        "$(value_names_in "$state" 'HKLM\Software\Classes\Applications\Pelorin.exe\SupportedTypes' | sort | xargs)"
    for ext in pdb pqa prc; do
        local classes=()
        mapfile -t classes < <(value_names_in "$state" "HKLM\\Software\\Classes\\.$ext\\OpenWithProgids")
        classes+=("$(value_in "$state" 'HKLM\Software\Pelorin\Capabilities\FileAssociations' ".$ext" | tr -d '"')")
        for class in "${classes[@]}"; do
            # The sync software's own candidate, there before the setup.
            [ "$class" = InstallBuddy.Document ] && continue
            expect_eq ".$ext: the open command of the offered class $class" "$ours" \
                "$(value_in "$state" "HKLM\\Software\\Classes\\$class\\shell\\open\\command" "")"
        done
    done
}

check_installed_into() {
    local folder="$1" before="$2" after="$3"
    local exe="$folder\\Pelorin.exe" uninstaller="$folder\\Uninstall Pelorin.exe"
    local files="${folder#C:\\}"
    files="C:/${files//\\//}"

    unzip -p "$zip_file" Pelorin.exe >"$work/packaged.exe"
    cmp -s "$work/packaged.exe" "$(unix_path "$exe")" || fail "$folder: Pelorin.exe is not the packaged one"
    [ -f "$(unix_path "$uninstaller")" ] || fail "$folder: no uninstaller"
    names_program "$(unix_path "$start_menu_link")" "$exe" || fail "the Start-menu shortcut does not start $exe"
    passes_switch "$(unix_path "$start_menu_link")" /ask || fail "the Start-menu shortcut does not pass /ask"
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
        '^\+ C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Make Pelorin the opener of handheld files\.lnk ' \
        '^\+ C:/users/root/AppData/Roaming/Microsoft/Windows/SendTo/Pelorin\.lnk ' \
        "^\+ ${arp_key//\\/\\\\}( |$)" "${candidate_changes[@]}")"
    [ -z "$unexpected" ] || fail "$folder: the setup changed more than it is meant to:"$'\n'"$unexpected"
    check_offered "$after" "$exe"
}

# A start of the installed Pelorin writes the same entries: under Wine its
# classes go to the machine's, where the setup's already are, so it changes none
# of them; and with the setup's registered application there, it registers none
# for its user (Windows would list Pelorin twice in Default apps).
check_same_as_a_start() {
    local installed="$1" started="$2" offered
    local classes
    classes="$(changes "$installed" "$started" | grep -E '^[-+] HKLM\\Software\\Classes(\\| )' || true)"
    [ -z "$classes" ] || fail "a start of Pelorin rewrote the classes the setup wrote:"$'\n'"$classes"
    offered="$(grep -E '^HKLM\\Software\\(Pelorin\\Capabilities|RegisteredApplications)( |\\)' "$installed" |
        grep -F ' [' || true)"
    [ -n "$offered" ] || fail "no capabilities machine-wide"
    local registered
    registered="$(grep -E '^HKCU\\Software\\(Pelorin\\Capabilities|RegisteredApplications \[Pelorin\])' "$started" || true)"
    [ -z "$registered" ] || fail "a start of Pelorin registered itself for its user beside the setup:"$'\n'"$registered"
}

registered_for_every_user_only() {
    echo '[-HKEY_CURRENT_USER\Software\U.S. Robotics]' | import_registry
}

# Each case: its name, the folder the setup must choose, the arguments after
# /S, and what is done to the prefix beside the sync software's own setup.
cases=(
    "registered folder|$sync_folder||"
    "folder given by /D=|C:\\Other Sync Software|/D=C:\\Other Sync Software|"
    "registered for every user only|$sync_folder||registered_for_every_user_only"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name folder args prepare <<<"$case"
    echo "-- $name"
    use_new_prefix "${name//[^a-zA-Z]/-}"
    install_sync_software
    [ "$folder" = "$sync_folder" ] || make_sync_files "$folder"
    [ -z "$prepare" ] || "$prepare"
    prefix_state >"$work/before"
    expect_eq "$name: setup's exit status" 0 "$(run_setup "$args")"
    prefix_state >"$work/after"
    check_installed_into "$folder" "$work/before" "$work/after"
    # The program works from there: the No leaves the types alone.
    install_through_send_to 1010
    queued_for_grace "$folder" || fail "$folder: a file sent was not queued for Grace"
    prefix_state >"$work/started"
    check_same_as_a_start "$work/after" "$work/started"
done
finish
