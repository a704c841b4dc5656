#!/usr/bin/env bash
# The uninstaller's locator of the standard installer (package/Locator.nsh) and
# Pelorin's own FindStandardInstaller, run over the one table of registry cases
# in installer-locations.txt: each case's path comes out of both, so the two
# cannot drift apart.
source "$(dirname "$0")/lib.sh"
: "${PELORIN_LOCATOR_PROBE:?}" "${PELORIN_LOCATOR_SCRIPT_PROBE:?}"

# The keys of every source, in both class layers, removed before each case.
source_keys=(
    'HKEY_CURRENT_USER\Software\Classes\InstallBuddy.Document'
    'HKEY_LOCAL_MACHINE\Software\Classes\InstallBuddy.Document'
    'HKEY_CURRENT_USER\Software\U.S. Robotics'
    'HKEY_CURRENT_USER\Software\Classes\Applications\Instapp.exe'
    'HKEY_LOCAL_MACHINE\Software\Classes\Applications\Instapp.exe'
)
key_of() {
    case "$1" in
        buddy-user) echo 'HKEY_CURRENT_USER\Software\Classes\InstallBuddy.Document\shell\open\command|@' ;;
        buddy-machine) echo 'HKEY_LOCAL_MACHINE\Software\Classes\InstallBuddy.Document\shell\open\command|@' ;;
        folder) echo 'HKEY_CURRENT_USER\Software\U.S. Robotics\Pilot Desktop\Core|"Path"' ;;
        instapp-user) echo 'HKEY_CURRENT_USER\Software\Classes\Applications\Instapp.exe\shell\open\command|@' ;;
        instapp-machine) echo 'HKEY_LOCAL_MACHINE\Software\Classes\Applications\Instapp.exe\shell\open\command|@' ;;
        *) return 1 ;;
    esac
}
# A text with each {N} made N letters "x".
letters() {
    local text="$1" n
    while [[ "$text" =~ \{([0-9]+)\} ]]; do
        n="${BASH_REMATCH[1]}"
        text="${text/"{$n}"/$(printf 'x%.0s' $(seq "$n"))}"
    done
    printf '%s' "$text"
}
# One value's line in a REGEDIT4 file: REG_SZ text escaped, REG_EXPAND_SZ as its ANSI bytes and NUL.
value_line() {
    local name="$1" type="$2" text="$3"
    if [ "$type" = expand ]; then
        printf '%s=hex(2):%s00\n' "$name" "$(printf '%s' "$text" | od -An -tx1 -v | tr -s ' \n' ',' | sed 's/^,//')"
    else
        text="${text//\\/\\\\}"
        printf '%s="%s"\n' "$name" "${text//\"/\\\"}"
    fi
}

use_new_prefix locator
while IFS='|' read -r name values expected; do
    case "$name" in '' | '#'*) continue ;; esac
    {
        for key in "${source_keys[@]}"; do echo "[-$key]"; done
        IFS=';' read -ra list <<<"$values"
        for value in "${list[@]}"; do
            where="${value%%=*}" rest="${value#*=}"
            source_key="$(key_of "$where")" || { fail "$name: no source named $where"; continue; }
            echo "[${source_key%%|*}]"
            value_line "${source_key#*|}" "${rest%%:*}" "$(letters "${rest#*:}")"
        done
    } | import_registry
    expected="$(letters "$expected")"

    # Through a file: the Wine server the probe may start would hold a pipe open.
    wine "$PELORIN_LOCATOR_PROBE" </dev/null >"$work/program.txt" 2>>"$log" || fail "$name: Pelorin's locator did not run"
    expect_eq "$name: Pelorin's locator" "$expected" "$(tr -d '\r' <"$work/program.txt")"
    rm -f "$work/found.txt"
    run_wine "$PELORIN_LOCATOR_SCRIPT_PROBE" "$(winepath -w "$work/found.txt")" ||
        fail "$name: the setup's locator did not run"
    expect_eq "$name: the uninstaller's locator" "$expected" "$(iconv -f UTF-16LE -t UTF-8 "$work/found.txt")"
done <"$(dirname "$0")/installer-locations.txt"
finish
