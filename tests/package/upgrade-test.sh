#!/usr/bin/env bash
# Setup over an earlier install with the user's settings present: the program,
# the Start-menu entry and the Add/Remove Programs entry are this version's
# again, the earlier Start-menu entry is gone, the settings are kept to the
# byte, and nothing else changes.
#
# Then the pages a person sees, on a first install and over an earlier one that
# made Pelorin the opener: the first page's header names the version found; the
# components page's space is the installed files' size that Add/Remove Programs
# is given; the finish page offers the Start-menu entry that makes Pelorin the
# opener only where it is not the opener already.
source "$(dirname "$0")/lib.sh"

use_new_prefix upgrade
exe="$(unix_path "$sync_folder\\Pelorin.exe")"
install_sync_software
expect_eq "first setup's exit status" 0 "$(run_setup)"
# As an earlier version left it: another program, an older entry, the user's settings.
cp "$PELORIN_BIN/InstApp.exe" "$exe"
earlier_link="$(dirname "$(unix_path "$start_menu_link")")/Pelorin.lnk"
cp "$(unix_path "$start_menu_link")" "$earlier_link"
{
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin]'
    echo '"DisplayVersion"="1.0.4.0"'
    echo '[HKEY_CURRENT_USER\Software\Pelorin]'
    echo '"DontAsk"=dword:00000001'
    echo '"LastUser"="Grace"'
    echo '[HKEY_CURRENT_USER\Software\Pelorin\Capabilities\FileAssociations]'
    echo '".prc"="prcFile"'
} | import_registry
prefix_state >"$work/before"

expect_eq "setup's exit status over the earlier install" 0 "$(run_setup)"
prefix_state >"$work/after"
unzip -p "$zip_file" Pelorin.exe >"$work/packaged.exe"
cmp -s "$work/packaged.exe" "$exe" || fail "Pelorin.exe was not replaced by the packaged one"
expect_eq "DisplayVersion" "\"$PELORIN_VERSION\"" "$(value_in "$work/after" "$arp_key" DisplayVersion)"

[ ! -e "$earlier_link" ] || fail "the earlier version's Start-menu entry is still there"

# What a setup rewrites: the two programs, the two shortcuts, the entry's
# version, and the earlier version's Start-menu entry, which goes.
unexpected="$(unexpected_changes "$work/before" "$work/after" \
    '^[-+] C:/Program Files/Sync Software/(Pelorin|Uninstall Pelorin)\.exe ' \
    '^[-+] C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Make Pelorin the opener of handheld files\.lnk ' \
    '^- C:/ProgramData/Microsoft/Windows/Start Menu/Programs/Pelorin\.lnk ' \
    '^[-+] C:/users/root/AppData/Roaming/Microsoft/Windows/SendTo/Pelorin\.lnk ' \
    '^[-+] HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pelorin \[DisplayVersion\] ')"
[ -z "$unexpected" ] || fail "the setup over the earlier install changed more:"$'\n'"$unexpected"

# The setup by hand, Next on every page: the first page's header (1038), the
# components page's space (1023) and the finish page's text (1202), each into
# $work/<case>.<what>. The licence's text (1040) shows that the first page is
# up; its header is rewritten as it shows.
setup_by_hand() {
    local caption="Pelorin $PELORIN_VERSION Setup"
    start_wine "$setup_exe"
    local setup=$!
    driver text "$caption " 1040 >/dev/null || fail "$1: no first page"
    sleep 0.5
    driver text "$caption " 1038 >"$work/$1.header"
    driver click "$caption " 1
    driver text "$caption " 1023 >"$work/$1.space"
    driver press "$caption " 1
    driver press "$caption" 1 || fail "$1: no folder page"
    for _ in $(seq 100); do
        case "$(driver text "$caption " 1)" in *Finish*) break ;; esac
        sleep 0.2
    done
    driver text "$caption " 1202 >"$work/$1.finish"
    driver click "$caption " 1
    wait "$setup" || true
}
# Made the opener as a person does: the Start-menu entry's /ask, answered Yes.
make_pelorin_the_opener() {
    start_wine "$(unix_path "$sync_folder\\Pelorin.exe")" /ask
    local pelorin=$!
    driver click "Make Default?" 1011 || fail "no prompt"
    # The word that Pelorin now opens the types, OK.
    driver click Pelorin 1 || fail "no word after Yes"
    wait "$pelorin" || true
}
earlier_opener() {
    expect_eq "first setup's exit status" 0 "$(run_setup)"
    make_pelorin_the_opener
    echo '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin]
"DisplayVersion"="1.0.4.0"' | import_registry
}
no_earlier() { :; }

offer='To have a double-click open them with Pelorin, choose "Make Pelorin the opener of handheld files" in the Start menu.'
# Each case: how the prefix is prepared, the first page's header, and the finish page's last sentence.
cases=(
    "no_earlier|Please review the license terms before installing Pelorin $PELORIN_VERSION.|$offer"
    "earlier_opener|Pelorin 1.0.4.0 is installed: this setup replaces it with Pelorin $PELORIN_VERSION and keeps every user's settings.|A double-click opens them with Pelorin already."
)
for case in "${cases[@]}"; do
    IFS='|' read -r prepare header last <<<"$case"
    echo "-- $prepare, by hand"
    use_new_prefix "$prepare"
    install_sync_software
    "$prepare"
    setup_by_hand "$prepare"
    expect_eq "$prepare: the first page's header" "$header" "$(tr -d '\r' <"$work/$prepare.header")"
    prefix_state >"$work/after"
    size="$(( $(value_in "$work/after" "$arp_key" EstimatedSize | sed 's/^dword://; s/^/0x/') ))"
    expect_eq "$prepare: the components page's space against EstimatedSize" "Space required: $size.0 KB" \
        "$(tr -d '\r' <"$work/$prepare.space")"
    finish_text="$(tr -d '\r' <"$work/$prepare.finish")"
    expect_eq "$prepare: the finish page's last sentence" "$last" "${finish_text##*Pelorin. }"
done
finish
