#!/usr/bin/env bash
# Setup over an earlier install with the user's settings present: the program,
# the Start-menu entry and the Add/Remove Programs entry are this version's
# again, the earlier Start-menu entry is gone, the settings are kept to the
# byte, and nothing else changes.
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
finish
