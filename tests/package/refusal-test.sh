#!/usr/bin/env bash
# A silent setup that finds no folder holding the three sync libraries ends
# with 2 and writes nothing: not a key, not a value, not a file.
source "$(dirname "$0")/lib.sh"

no_sync_software() { :; }
registered_folder_lacking_a_library() {
    make_sync_files "$sync_folder" UserData.dll
    echo '[HKEY_CURRENT_USER\Software\U.S. Robotics\Pilot Desktop\Core]
"Path"="C:\\Program Files\\Sync Software"' | import_registry
}
# The registered folder would do; the one given must win and be refused.
an_empty_folder_given() {
    install_sync_software
    mkdir -p "$drive_c/Empty Folder"
}

# Each case: how the prefix is prepared, and the arguments after /S.
cases=(
    "no_sync_software|"
    "registered_folder_lacking_a_library|"
    "an_empty_folder_given|/D=C:\\Empty Folder"
)
for case in "${cases[@]}"; do
    IFS='|' read -r prepare args <<<"$case"
    echo "-- $prepare"
    use_new_prefix "$prepare"
    "$prepare"
    prefix_state >"$work/before"
    expect_eq "$prepare: setup's exit status" 2 "$(run_setup "$args")"
    prefix_state >"$work/after"
    written="$(changes "$work/before" "$work/after")"
    [ -z "$written" ] || fail "$prepare: the refused setup wrote:"$'\n'"$written"
done
finish
