#!/usr/bin/env bash
# A setup that finds no folder holding the three sync libraries writes
# nothing: not a key, not a value, not a file. Silent, it ends with 10 (its
# own code, not NSIS's 2); on its folder page it says which folder lacks which
# libraries, and stays there until the user chooses another or cancels.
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

# The folder page's Next, then the message's text; OK dismisses it, and
# Cancel and Yes leave the setup. The setup's main window adds a blank to its
# caption on its own pages but not on the folder page, which is the script's,
# nor do its message boxes: a message box, above the window, is found first.
# A press opening or leaving the folder page returns at once, as the page runs
# a message loop of its own.
refuse_interactively() {
    local words=()
    read -ra words <<<"$1"
    local caption="Pelorin $PELORIN_VERSION Setup"
    start_wine "$setup_exe" "${words[@]}"
    local setup=$!
    driver click "$caption " 1 && driver press "$caption " 1 || fail "no licence or components page"
    driver press "$caption" 1 || fail "no folder page"
    driver text "$caption" 65535 >"$work/message"
    driver click "$caption" 1
    driver press "$caption" 2
    driver click "$caption" 6 || fail "no question before leaving"
    wait "$setup" || true
}

# Each case: how the prefix is prepared, the arguments after /S, the folder
# named and the libraries listed on the folder page (none: the page has no
# folder to offer, and its Next stays disabled), and the registered folder the
# message names besides, where it is another.
cases=(
    "no_sync_software||||"
    "registered_folder_lacking_a_library||$sync_folder|UserData.dll|"
    "an_empty_folder_given|/D=C:\\Empty Folder|C:\\Empty Folder|INSTAIDE.dll CONDMGR.dll UserData.dll|$sync_folder"
)
for case in "${cases[@]}"; do
    IFS='|' read -r prepare args folder missing registered <<<"$case"
    echo "-- $prepare, silent"
    use_new_prefix "$prepare"
    "$prepare"
    prefix_state >"$work/before"
    expect_eq "$prepare: setup's exit status" 10 "$(run_setup "$args")"
    prefix_state >"$work/after"
    written="$(changes "$work/before" "$work/after")"
    [ -z "$written" ] || fail "$prepare: the refused setup wrote:"$'\n'"$written"

    [ -n "$folder" ] || continue
    echo "-- $prepare, on the folder page"
    refuse_interactively "$args"
    expect_eq "$prepare: the folder page's message" \
        "$(printf 'The folder "%s" is not the HotSync software'"'"'s folder: it lacks\n' "$folder"
           printf '    %s\n' $missing
           echo 'Pelorin needs these libraries beside it.'
           [ -z "$registered" ] ||
               printf 'The HotSync software'"'"'s folder registered on this PC is "%s": the field shows it again.\n' \
                   "$registered")" \
        "$(tr -d '\r' <"$work/message")"
    prefix_state >"$work/after"
    written="$(changes "$work/before" "$work/after")"
    [ -z "$written" ] || fail "$prepare: the refused setup wrote:"$'\n'"$written"
done
finish
