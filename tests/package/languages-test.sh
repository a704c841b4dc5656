#!/usr/bin/env bash
# The setup in the user's language, as Wine takes it from the locale it runs in
# (its UI language, which NSIS follows): a silent setup names its Start-menu
# entry, and the entry's comment, in that language (another of the same primary
# language counts as it; a language the setup lacks gets English), and a silent
# uninstall removes it. A setup over another language's entry, and over an
# earlier version's, leaves its own alone in the Start menu; an uninstall in
# any language removes an entry made in any other.
source "$(dirname "$0")/lib.sh"

exe="$sync_folder\\Pelorin.exe"
uninstaller="$sync_folder\\Uninstall Pelorin.exe"

# Runs the rest of the line as a user of the given locale would.
as_user_of() {
    local LANG="$1" LC_ALL="$1"
    export LANG LC_ALL
    shift
    "$@"
}
uninstall() {
    local status=0
    run_wine "$uninstaller" /S || status=$?
    echo "$status"
}
# The Start menu's shortcuts, one a line.
start_menu_links() { settle; (cd "$programs" && ls -1 -- *.lnk 2>/dev/null) || true; }

# Each case: the user's locale, the entry's name and the start of its comment.
cases=(
    "C.UTF-8|Make Pelorin the opener of handheld files|Asks whether Pelorin should open"
    "de_DE.UTF-8|Pelorin als Standardprogramm für Handheld-Dateien festlegen|Fragt, ob Pelorin"
    "de_AT.UTF-8|Pelorin als Standardprogramm für Handheld-Dateien festlegen|Fragt, ob Pelorin"
    "fr_FR.UTF-8|Définir Pelorin comme programme par défaut des fichiers pour ordinateur de poche|Demande si Pelorin"
    "fr_CA.UTF-8|Définir Pelorin comme programme par défaut des fichiers pour ordinateur de poche|Demande si Pelorin"
    "es_ES.UTF-8|Establecer Pelorin como programa predeterminado para los archivos del dispositivo de bolsillo|Pregunta si Pelorin"
    "es_MX.UTF-8|Establecer Pelorin como programa predeterminado para los archivos del dispositivo de bolsillo|Pregunta si Pelorin"
    "it_IT.UTF-8|Imposta Pelorin come programma predefinito dei file per palmare|Chiede se Pelorin"
    "ja_JP.UTF-8|Pelorin をハンドヘルド用ファイルの既定のプログラムにする|.prc、.pdb、.pqa ファイルを"
    "pt_BR.UTF-8|Make Pelorin the opener of handheld files|Asks whether Pelorin should open"
)
# A locale that is not generated would leave Wine's file names ASCII: no German or Japanese entry could be written.
for case in "${cases[@]}"; do
    locale="${case%%|*}"
    [ "$locale" = C.UTF-8 ] || locale -a | grep -qx "${locale%.UTF-8}.utf8" ||
        fail "the locale $locale is not generated (scripts/setup.sh generates it)"
done
[ "$failures" -eq 0 ] || finish

# No text of the setup's table is left in English in another language: each
# line names a text and the language whose text is the English one.
untranslated="$(awk '
    /\\$/ { line = line substr($0, 1, length($0) - 1); next }
    { line = line $0 }
    line ~ /^!insertmacro Pelorin(Text|LinkName) / {
        split(line, word, " ")
        name = word[2] == "PelorinText" ? word[3] : "OpenerLinkName"
        gsub(/[$]\\"/, "\001", line)
        n = 0
        while (match(line, /"[^"]*"/)) { text[++n] = substr(line, RSTART, RLENGTH); line = substr(line, RSTART + RLENGTH) }
        split("English German French Spanish Italian Japanese", language, " ")
        for (i = 2; i <= n; i++) if (text[i] == text[1]) print name ", " language[i]
    }
    { line = "" }' "$(dirname "$0")/../../package/Texts.nsh")"
expect_eq "the setup's texts in English in another language" "" "$untranslated"

# One prefix for every case: each uninstall leaves it as the setup found it.
use_new_prefix languages
install_sync_software
programs="$(dirname "$(unix_path "$start_menu_link")")"
for case in "${cases[@]}"; do
    IFS='|' read -r locale name comment <<<"$case"
    echo "-- $locale"
    expect_eq "$locale: setup's exit status" 0 "$(as_user_of "$locale" run_setup)"
    expect_eq "$locale: the Start menu's shortcuts" "$name.lnk" "$(start_menu_links)"
    link="$programs/$name.lnk"
    if [ -f "$link" ]; then
        names_program "$link" "$exe" || fail "$locale: the entry does not start $exe"
        holds_wide_text "$link" "$comment" || fail "$locale: the entry's comment does not start [$comment]"
    fi
    expect_eq "$locale: uninstaller's exit status" 0 "$(as_user_of "$locale" uninstall)"
    expect_eq "$locale: the Start menu's shortcuts after the uninstall" "" "$(start_menu_links)"
done

german='Pelorin als Standardprogramm für Handheld-Dateien festlegen.lnk'
japanese='Pelorin をハンドヘルド用ファイルの既定のプログラムにする.lnk'
echo "-- a French setup over a German one, a Japanese one over an earlier English version's entries"
expect_eq "German setup's exit status" 0 "$(as_user_of de_DE.UTF-8 run_setup)"
expect_eq "French setup's exit status" 0 "$(as_user_of fr_FR.UTF-8 run_setup)"
expect_eq "the Start menu's shortcuts after the French setup" \
    'Définir Pelorin comme programme par défaut des fichiers pour ordinateur de poche.lnk' "$(start_menu_links)"
cp "$programs"/*.lnk "$programs/Pelorin.lnk"
cp "$programs/Pelorin.lnk" "$programs/Make Pelorin the opener of handheld files.lnk"
cp "$programs/Pelorin.lnk" "$programs/$german"
expect_eq "Japanese setup's exit status" 0 "$(as_user_of ja_JP.UTF-8 run_setup)"
expect_eq "the Start menu's shortcuts after the Japanese setup" "$japanese" "$(start_menu_links)"

echo "-- an English uninstall of a Japanese entry beside a German one"
cp "$programs/$japanese" "$programs/$german"
expect_eq "uninstaller's exit status" 0 "$(uninstall)"
expect_eq "the Start menu's shortcuts after the English uninstall" "" "$(start_menu_links)"
finish
