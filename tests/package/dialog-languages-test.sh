#!/usr/bin/env bash
# The installed Pelorin in the user's language, as Wine takes it from the locale a
# start runs in: the prompt and the install dialog in German, French, Spanish,
# Italian or Japanese, another locale of the same primary language counting as
# it, and any other language in English. Each start reads back the prompt's
# caption and Yes, and the install dialog's Install, its list of users ("All"
# first), its line above the list and the file's row; the texts the code fills
# in come from the same language as the dialog around them.
source "$(dirname "$0")/lib.sh"

exe="$sync_folder\\Pelorin.exe"
file="C:\\Hello World.prc"

# Each case: the locale; the prompt's caption and its Yes; Install; "All"; the line above the list;
# the file's kind as its row names it. French sets a no-break space before "?" and ":".
cases=(
    "C.UTF-8|Make Default?|&Yes|&Install|All|&File: Hello World.prc|Application"
    "pt_BR.UTF-8|Make Default?|&Yes|&Install|All|&File: Hello World.prc|Application"
    "de_DE.UTF-8|Als Standard festlegen?|&Ja|&Installieren|Alle|&Datei: Hello World.prc|Anwendung"
    "de_AT.UTF-8|Als Standard festlegen?|&Ja|&Installieren|Alle|&Datei: Hello World.prc|Anwendung"
    "fr_FR.UTF-8|Définir par défaut ?|&Oui|&Installer|Tous|&Fichier : Hello World.prc|Application"
    "fr_CA.UTF-8|Définir par défaut ?|&Oui|&Installer|Tous|&Fichier : Hello World.prc|Application"
    "es_ES.UTF-8|¿Establecer como predeterminado?|&Sí|&Instalar|Todos|&Archivo: Hello World.prc|Aplicación"
    "es_MX.UTF-8|¿Establecer como predeterminado?|&Sí|&Instalar|Todos|&Archivo: Hello World.prc|Aplicación"
    "it_IT.UTF-8|Impostare come predefinito?|&Sì|&Installa|Tutti|&File: Hello World.prc|Applicazione"
    "ja_JP.UTF-8|既定に設定しますか?|はい(&Y)|インストール(&I)|すべて|ファイル(&F): Hello World.prc|アプリケーション"
)

use_new_prefix dialog-languages
install_sync_software
expect_eq "setup's exit status" 0 "$(run_setup)"
cp "$root_dir/samples/Hello World.prc" "$(unix_path "$file")"
dialog="$PELORIN_CAPTION"
for case in "${cases[@]}"; do
    IFS='|' read -r locale prompt yes install all summary kind <<<"$case"
    echo "-- $locale"
    LC_ALL="$locale" LANG="$locale" start_wine "$(unix_path "$exe")" "$file"
    pelorin=$!
    expect_eq "$locale: the prompt's Yes" "$yes" "$(driver text "$prompt" 1011)"
    driver click "$prompt" 1010 || fail "$locale: no prompt captioned [$prompt]"
    expect_eq "$locale: Install" "$install" "$(driver text "$dialog" 1001)"
    expect_eq "$locale: the first user" "$all" "$(driver items "$dialog" 1008 | head -n 1)"
    expect_eq "$locale: the line above the list" "$summary" "$(driver text "$dialog" 1015)"
    row="$(driver items "$dialog" 1016)"
    case "$row" in *"$kind"*) ;; *) fail "$locale: the row [$row] does not name the kind [$kind]" ;; esac
    driver click "$dialog" 2 || fail "$locale: no install dialog"
    wait "$pelorin" || true
done
finish
