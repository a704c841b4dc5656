#!/usr/bin/env bash
# Pictures of both dialogs at the scales of today's screens: 100%, 150% and 200%, that is 96, 144
# and 192 dots per inch, which Wine takes from the prefix's LogPixels setting. Each scale gets a
# fresh prefix holding the stand-in sync software; the pictures go to docs/, to be looked at for
# anything cut or overlapping. Then, at 100%, the install dialog for three files sent together,
# and for three handheld files and two it refuses.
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

# Real handheld files and look-alikes, made by Debian's tools as the tests make them.
made="$build_dir/screenshot-files"
"$root_dir/tests/make-handheld-files.sh" "$made" >/dev/null

# One dialog for the files given (of those made), sent together, at 100%, saved as docs/<picture>.
several_files() {
    local picture="$1" name windows_files=()
    shift
    fresh_wine_prefix "$build_dir/screenshot-prefix"
    sync_dir="$(install_sync_software "HotSync Pictures" Pelorin.exe)"
    for name in "$@"; do
        cp "$made/$name" "$sync_dir/"
        windows_files+=("C:\\Program Files\\HotSync Pictures\\$name")
    done
    wine "$sync_dir/Pelorin.exe" "${windows_files[@]}" </dev/null >/dev/null 2>&1 &
    pelorin_pid=$!
    driver click "Make Default?" 1010
    driver select "$PELORIN_CAPTION" 1008 2
    sleep 0.5
    screenshot_window "$PELORIN_CAPTION" "$out/$picture"
    driver click "$PELORIN_CAPTION" 2
    wait "$pelorin_pid"
    echo "$*: ${out#"$root_dir/"}/$picture"
}

several_files install-dialog-three-files.png guide.pdb hello.prc clipping.pqa
# Three handheld files and two that are refused: a program debug database and a web page.
several_files install-dialog-checked-files.png notes.pdb hello.prc clipping.pqa symbols.pdb not-found.prc
