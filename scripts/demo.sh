#!/usr/bin/env bash
# Pelorin's main job on the bundled stand-ins: installs what is missing, builds,
# and opens a sample handheld file with Pelorin.exe in a private Wine prefix
# that holds stand-in sync software with three users. With a display, you
# answer the dialogs yourself; without one, this script answers them as a user
# would (Yes to the prompt, the user "Grace", Install) and saves a screenshot.
# Either way it ends by showing what was queued for whom.
#
#   scripts/demo.sh [file.prc|file.pdb|file.pqa]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

file="$(realpath "${1:-$root_dir/samples/Hello World.prc}")"
"$here/setup.sh"
build_windows >/dev/null
# Wine's desktop process keeps the display it first saw: set it before anything runs.
interactive=0
if [ -n "${DISPLAY:-}" ]; then interactive=1; else start_virtual_display; fi
fresh_wine_prefix "$build_dir/demo-prefix"

# The sync software's folder in the prefix: the stand-ins, their store, and Pelorin beside them.
sync_dir="$(install_sync_software "HotSync Demo" Pelorin.exe InstApp.exe)"
pelorin='C:\Program Files\HotSync Demo\Pelorin.exe'
windows_file="$(winepath -w "$file" 2>/dev/null)"

run_interactively() {
    echo "Opening $file with Pelorin; answer its dialogs."
    wine "$pelorin" "$windows_file" </dev/null >/dev/null 2>&1
}

run_driven() {
    screenshot="$build_dir/install-dialog.png"
    mkdir -p "$(dirname "$screenshot")"
    wine "$pelorin" "$windows_file" </dev/null >/dev/null 2>&1 &
    local pelorin_pid=$!
    echo "No display: answering as a user would."
    driver wait "Make Default?" >/dev/null && driver click "Make Default?" 1011 && echo "  Make Default? -> Yes"
    echo "  $PELORIN_CAPTION lists: $(driver items "$PELORIN_CAPTION" 1008 | paste -sd, | sed 's/,/, /g')"
    echo "  and the file, as it checked it: $(driver items "$PELORIN_CAPTION" 1016 | paste -sd';' | sed 's/;/; /g')"
    driver select "$PELORIN_CAPTION" 1008 2
    sleep 0.5
    screenshot_window "$PELORIN_CAPTION" "$screenshot"
    echo "  Screenshot: ${screenshot#"$root_dir/"}"
    driver click "$PELORIN_CAPTION" 1001 && echo "  chose Grace -> Install"
    wait "$pelorin_pid"
}

if [ "$interactive" = 1 ]; then run_interactively; else run_driven; fi

echo
echo "Queued for the next HotSync:"
found=0
while IFS= read -r -d '' queued; do
    rel="${queued#"$sync_dir/Users/"}"
    echo "  ${rel%%/Install/*}: ${rel##*/Install/}"
    found=1
done < <(find "$sync_dir/Users" -path '*/Install/*' -type f -print0 2>/dev/null)
[ "$found" = 1 ] || echo "  nothing"
echo "Next HotSyncs readied (user ID . conduit = action code):"
sed -n '/^\[Actions\]/,/^\[/{/^[0-9]/s/^/  /p}' "$sync_dir/sync-store.ini" | tr -d '\r'
echo "Backup program told to skip its next HotSync:"
wine reg query 'HKCU\Software\BackupBuddy' /v SkipOnNextHotSync </dev/null 2>/dev/null | tr -d '\r' | grep -i skip \
    | sed 's/^ */  /' || echo "  no"
