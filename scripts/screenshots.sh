#!/usr/bin/env bash
# Pictures of both dialogs at the scales of today's screens: 100%, 150% and 200%, that is 96, 144
# and 192 dots per inch, which Wine takes from the prefix's LogPixels setting. Each scale gets a
# fresh prefix holding the stand-in sync software; the pictures go to docs/, to be looked at for
# anything cut or overlapping. Then both dialogs at 100% in each language the program speaks besides
# English. Then, at 100%, the install dialog for three files sent together,
# and for three handheld files and two it refuses; and a mix of files of every kind, named in
# three scripts, refused ones among them, at 100% and 150% and in high contrast.
#
# Then the setup's folder and finish pages in each of its languages, its other pages (a second
# setup over the first among them) and the uninstaller's confirmation, at 100%; "setup" after the
# folder takes those alone, "languages" the dialogs in each language alone, "files" the install
# dialog's pictures of files alone.
#
#   scripts/screenshots.sh [folder [setup|languages|files]]     (default: docs)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

out="$(realpath "${1:-$root_dir/docs}")"
mkdir -p "$out"
"$here/setup.sh"
build_windows >/dev/null
start_virtual_display
sample='C:\Program Files\HotSync Pictures\Hello World.prc'

# Both dialogs of a start on the sample, in a fresh prefix: the prompt, captioned $1, into $2, then
# the install dialog with the second user chosen into $3. The rest of the line is the locale the
# start runs in, and the prefix's dots per inch.
shoot_both_dialogs() {
    local prompt="$1" prompt_picture="$2" dialog_picture="$3" locale="$4" dpi="$5"
    fresh_wine_prefix "$build_dir/screenshot-prefix"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    sync_dir="$(install_sync_software "HotSync Pictures" Pelorin.exe)"
    cp "$root_dir/samples/Hello World.prc" "$sync_dir/"
    LC_ALL="$locale" wine "$sync_dir/Pelorin.exe" "$sample" </dev/null >/dev/null 2>&1 &
    pelorin_pid=$!
    # The window is found before its controls have all been drawn.
    driver wait "$prompt" >/dev/null && sleep 0.5
    screenshot_window "$prompt" "$prompt_picture"
    driver click "$prompt" 1010
    driver select "$PELORIN_CAPTION" 1008 2
    sleep 0.5
    screenshot_window "$PELORIN_CAPTION" "$dialog_picture"
    driver click "$PELORIN_CAPTION" 2
    wait "$pelorin_pid"
    echo "${prompt_picture#"$root_dir/"}, ${dialog_picture#"$root_dir/"}"
}

for dpi in 96 144 192; do
    [ "${2:-}" = "" ] || break
    shoot_both_dialogs "Make Default?" "$out/make-default-${dpi}dpi.png" "$out/install-dialog-${dpi}dpi.png" \
        C.UTF-8 "$dpi"
done

# Both dialogs in each language of the program, at 100%, with that language as the user's (Wine
# takes it from the locale it runs in), each prompt found by its own caption.
# French sets a no-break space before the question mark.
languages=("de_DE German Als Standard festlegen?" $'fr_FR French D\u00e9finir par d\u00e9faut\u00a0?'
    "es_ES Spanish ¿Establecer como predeterminado?" "it_IT Italian Impostare come predefinito?"
    "ja_JP Japanese 既定に設定しますか?")
for entry in "${languages[@]}"; do
    [ "${2:-}" = "" ] || [ "${2:-}" = languages ] || break
    read -r locale language prompt <<<"$entry"
    shoot_both_dialogs "$prompt" "$out/make-default-$language.png" "$out/install-dialog-$language.png" \
        "$locale.UTF-8" 96
done
[ "${2:-}" != languages ] || exit 0

if [ "${2:-}" != setup ]; then
# Real handheld files and look-alikes, made by Debian's tools as the tests make them.
made="$build_dir/screenshot-files"
"$root_dir/tests/make-handheld-files.sh" "$made" >/dev/null

# Windows' "High Contrast Black" colours, as the prefix's colours, which Wine takes at its start.
high_contrast() {
    local name colour
    for colour in Background=0,0,0 Window=0,0,0 WindowText=255,255,255 WindowFrame=255,255,255 \
        ButtonFace=0,0,0 ButtonText=255,255,255 ButtonShadow=128,128,128 ButtonHilight=255,255,255 \
        ButtonLight=255,255,255 ButtonDkShadow=255,255,255 GrayText=0,255,0 Hilight=128,0,128 \
        HilightText=255,255,255 ActiveTitle=128,0,128 TitleText=255,255,255 InactiveTitle=0,128,0 \
        InactiveTitleText=255,255,255 ActiveBorder=255,255,0 InactiveBorder=0,128,0 Menu=0,0,0 \
        MenuText=255,255,255 InfoWindow=0,0,0 InfoText=255,255,255 Scrollbar=0,0,0; do
        name="${colour%%=*}"
        colour="${colour#*=}"
        wine reg add 'HKCU\Control Panel\Colors' /v "$name" /d "${colour//,/ }" /f </dev/null >/dev/null 2>&1
    done
}

# One dialog for the files given (of those made), sent together, saved as docs/<picture>: at 100%,
# or at the dots per inch SHOT_DPI gives, and in high contrast where SHOT_CONTRAST is "high".
several_files() {
    local picture="$1" name windows_files=()
    shift
    fresh_wine_prefix "$build_dir/screenshot-prefix"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "${SHOT_DPI:-96}" /f \
        </dev/null >/dev/null 2>&1
    [ "${SHOT_CONTRAST:-}" != high ] || high_contrast
    # Windows links Tahoma to its East Asian fonts; the prefix has none of them, and Wine's Tahoma
    # lacks Greek letters with accents, so it is linked, as Windows' own list does, to fonts the
    # machine has: Debian's fonts-ipafont-gothic and fonts-dejavu-core.
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
        /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans\0ipag.ttf,IPAGothic' /f </dev/null >/dev/null 2>&1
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
# Every kind of row: two files of one name on the handheld, names in Japanese and Greek, a library,
# and four refused, each with what to do: a record too large, a debug database, a text, a cut.
mix=(hello.prc 日本語ノート.prc Σημειώσεις.pdb large-record.pdb symbols.pdb library.prc protein.pdb cut-short.prc)
SHOT_DPI=96 several_files install-dialog-mix-96dpi.png "${mix[@]}"
SHOT_DPI=144 several_files install-dialog-mix-144dpi.png "${mix[@]}"
SHOT_CONTRAST=high several_files install-dialog-mix-high-contrast.png "${mix[@]}"
fi
[ "${2:-}" != files ] || exit 0

# The setup's pages under Wine at 100%: the folder page and the finish page in each language the
# setup speaks, with that language as the user's (Wine takes it from the locale it runs in); then,
# in English, the message while Pelorin is open and the uninstaller's confirmation. The setup's pages add a
# blank to the window's caption; its folder page (the script's own) does not, nor do message
# boxes, which stand above the window and are found first. A press that opens the folder page
# returns at once. Each language: its locale, its name, and the setup's caption (NSIS's own).
setup_languages=("de_DE German Installation von Pelorin $PELORIN_VERSION"
    "fr_FR French Installation de Pelorin $PELORIN_VERSION"
    "es_ES Spanish Instalación de Pelorin $PELORIN_VERSION"
    "it_IT Italian Installazione di Pelorin $PELORIN_VERSION"
    "ja_JP Japanese Pelorin $PELORIN_VERSION セットアップ"
    "C English Pelorin $PELORIN_VERSION Setup")
for entry in "${setup_languages[@]}"; do
    read -r locale language setup_caption <<<"$entry"
    fresh_wine_prefix "$build_dir/screenshot-prefix"
    # The Japanese setup's font, NSIS's "MS PGothic" (named in full-width letters), which Wine
    # lacks, drawn in IPA's proportional Gothic as the Japanese dialogs of the program are.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d IPAPGothic /f \
        </dev/null >/dev/null 2>&1
    sync_dir="$(install_sync_software "HotSync Pictures" Pelorin.exe)"
    cp "$root_dir/samples/Hello World.prc" "$sync_dir/"
    export LC_ALL="$locale.UTF-8"
    wine "$build_dir/dist/Pelorin-$PELORIN_VERSION-setup.exe" </dev/null >/dev/null 2>&1 &
    setup_pid=$!
    driver click "$setup_caption " 1
    driver press "$setup_caption " 1
    sleep 0.5
    screenshot_window "$setup_caption" "$out/setup-folder-$language.png"
    driver press "$setup_caption" 1
    # The installing page has the same caption: the finish page is up once its title (1201) is.
    driver text "$setup_caption " 1201 >/dev/null && sleep 0.5
    screenshot_window "$setup_caption " "$out/setup-finish-$language.png"
    driver click "$setup_caption " 1
    wait "$setup_pid"
    export LC_ALL=C.UTF-8
    echo "setup, $language: ${out#"$root_dir/"}/setup-folder-$language.png," \
        "${out#"$root_dir/"}/setup-finish-$language.png"
done
uninstall_caption="Pelorin $PELORIN_VERSION Uninstall"

# In the English prefix: Pelorin open (its prompt answered No), then the setup again, over the one
# installed, whose Add/Remove entry is made to name an earlier version for the picture: its first
# page, which names the version found, then its folder page's Install.
wine reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin' /v DisplayVersion /d 1.0.4.0 /f \
    </dev/null >/dev/null 2>&1
wine "$sync_dir/Pelorin.exe" "$sample" </dev/null >/dev/null 2>&1 &
pelorin_pid=$!
driver click "Make Default?" 1010
driver wait "$PELORIN_CAPTION" >/dev/null
wine "$build_dir/dist/Pelorin-$PELORIN_VERSION-setup.exe" </dev/null >/dev/null 2>&1 &
setup_pid=$!
# The licence's text (1040) is on the page; the header is rewritten as it shows.
driver text "$setup_caption " 1040 >/dev/null && sleep 0.5
screenshot_window "$setup_caption " "$out/setup-upgrade-first-page.png"
echo "upgrade: ${out#"$root_dir/"}/setup-upgrade-first-page.png"
driver click "$setup_caption " 1
driver press "$setup_caption " 1
driver press "$setup_caption" 1
driver text "$setup_caption" 65535 >/dev/null
screenshot_window "$setup_caption" "$out/setup-pelorin-open.png"
driver click "$setup_caption" 2
driver press "$setup_caption" 2
driver click "$setup_caption" 6
# Cancelled: the setup ends with 1.
wait "$setup_pid" || true
driver click "$PELORIN_CAPTION" 2
wait "$pelorin_pid"
echo "in use: ${out#"$root_dir/"}/setup-pelorin-open.png"

# The uninstaller re-runs itself from %TEMP%: its window is another process's.
wine "$sync_dir/Uninstall Pelorin.exe" </dev/null >/dev/null 2>&1
driver wait "$uninstall_caption " >/dev/null && sleep 0.5
screenshot_window "$uninstall_caption " "$out/uninstall-confirmation.png"
driver click "$uninstall_caption " 2
echo "uninstall: ${out#"$root_dir/"}/uninstall-confirmation.png"
stop_wine "$WINEPREFIX"
