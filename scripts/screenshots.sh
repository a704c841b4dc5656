#!/usr/bin/env bash
# Pictures of both dialogs at the scales of today's screens: 100%, 150% and 200%, that is 96, 144
# and 192 dots per inch, which Wine takes from the prefix's LogPixels setting. Each scale gets a
# fresh prefix holding the stand-in sync software; the pictures go to docs/, to be looked at for
# anything cut or overlapping.
#
#   scripts/screenshots.sh [folder]     (default: docs)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

out="$(realpath "${1:-$root_dir/docs}")"
mkdir -p "$out"
"$here/setup.sh"
build_windows >/dev/null
start_virtual_display
sample='C:\Program Files\HotSync Pictures\Hello World.prc'

for dpi in 96 144 192; do
    fresh_wine_prefix "$build_dir/screenshot-prefix"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    sync_dir="$(install_sync_software "HotSync Pictures" Pelorin.exe)"
    cp "$root_dir/samples/Hello World.prc" "$sync_dir/"
    wine "$sync_dir/Pelorin.exe" "$sample" </dev/null >/dev/null 2>&1 &
    pelorin_pid=$!
    # The window is found before its controls have all been drawn.
    driver wait "Make Default?" >/dev/null && sleep 0.5
    screenshot_window "Make Default?" "$out/make-default-${dpi}dpi.png"
    driver click "Make Default?" 1010
    driver select "$PELORIN_CAPTION" 1008 2
    sleep 0.5
    screenshot_window "$PELORIN_CAPTION" "$out/install-dialog-${dpi}dpi.png"
    driver click "$PELORIN_CAPTION" 2
    wait "$pelorin_pid"
    echo "$dpi dpi: ${out#"$root_dir/"}/make-default-${dpi}dpi.png, ${out#"$root_dir/"}/install-dialog-${dpi}dpi.png"
done

# One dialog for three files sent together, at 100%.
fresh_wine_prefix "$build_dir/screenshot-prefix"
sync_dir="$(install_sync_software "HotSync Pictures" Pelorin.exe)"
for name in "Hello World.prc" "Hello Notes.pdb" "Hello Query.pqa"; do cp "$root_dir/samples/Hello World.prc" "$sync_dir/$name"; done
wine "$sync_dir/Pelorin.exe" "$sample" 'C:\Program Files\HotSync Pictures\Hello Notes.pdb' \
    'C:\Program Files\HotSync Pictures\Hello Query.pqa' </dev/null >/dev/null 2>&1 &
pelorin_pid=$!
driver click "Make Default?" 1010
driver select "$PELORIN_CAPTION" 1008 2
sleep 0.5
screenshot_window "$PELORIN_CAPTION" "$out/install-dialog-three-files.png"
driver click "$PELORIN_CAPTION" 2
wait "$pelorin_pid"
echo "three files: ${out#"$root_dir/"}/install-dialog-three-files.png"
