# What the package tests share. Each case runs in a Wine prefix of its own, a
# copy of the template that tests/make-prefix.sh made, with no persistent server:
# `wineserver -w` then returns once the prefix's last process has ended, which
# is how a test waits for an uninstaller that re-runs itself from %TEMP%. The
# state of a prefix is read from its registry files and drive C: on disk, once
# every process has ended and the server has saved the registry.
#
# From CTest: PELORIN_BIN (the built stand-ins and driver), PELORIN_DIST (the
# release files), PELORIN_PRODUCT_ENV (the build's product.env: the version,
# caption and publisher), PELORIN_PACKAGE_WORK (the tests' scratch folder),
# PELORIN_WINE_TEMPLATE (the template prefix).
set -euo pipefail
# For copy_wine_prefix; what follows sets this file's own Wine settings.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
: "${PELORIN_BIN:?}" "${PELORIN_DIST:?}" "${PELORIN_PRODUCT_ENV:?}" "${PELORIN_PACKAGE_WORK:?}" "${PELORIN_WINE_TEMPLATE:?}"
source "$PELORIN_PRODUCT_ENV"
export WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries made on the Linux desktop for the shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Not the prefix of the other tests, whose server this script must never stop.
unset WINESERVER WINEPREFIX

template="$PELORIN_WINE_TEMPLATE"
work="$PELORIN_PACKAGE_WORK/$(basename "$0" .sh)"
setup_exe="$PELORIN_DIST/Pelorin-$PELORIN_VERSION-setup.exe"
zip_file="$PELORIN_DIST/Pelorin-$PELORIN_VERSION.zip"
rm -rf "$work"
mkdir -p "$work"
log="$work/wine.log"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expect_eq() {
    [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}
# The last line of every test.
finish() {
    [ "$failures" -eq 0 ] || { echo "(Wine's output: $log)"; exit 1; }
    echo "ok"
}

settle() { wineserver -w; }
stop_prefix() { [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true; }
trap stop_prefix EXIT

# A fresh copy of the template for one case; the wine calls after it use it.
use_new_prefix() {
    stop_prefix
    export WINEPREFIX="$work/$1"
    rm -rf "$WINEPREFIX"
    copy_wine_prefix "$template" "$WINEPREFIX"
    drive_c="$WINEPREFIX/drive_c"
}

# Runs a Windows program with its streams on the log, giving its exit status;
# one that waits for an answer nobody gives fails after two minutes.
run_wine() { timeout 120 wine "$@" </dev/null >>"$log" 2>&1; }
# The same, started and left running; its process id is in $!.
start_wine() { wine "$@" </dev/null >>"$log" 2>&1 & }
# The prefix's Unix path of a Windows path on drive C:.
unix_path() { printf '%s/%s' "$drive_c" "$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }
# The driver's output goes through a file: a Wine process it may start (the
# server, the desktop) would hold a pipe open long after the driver ends.
driver() {
    local status=0 out
    out="$(mktemp "$work/driver.XXXXXX")"
    wine "$PELORIN_BIN/PelorinDriver.exe" "$@" </dev/null >"$out" 2>>"$log" || status=$?
    tr -d '\r' <"$out"
    rm -f "$out"
    return "$status"
}

# Imports registry entries given on standard input in .reg syntax (without the header).
import_registry() {
    local file="$work/import.reg"
    { printf 'REGEDIT4\r\n\r\n'; sed 's/$/\r/'; } >"$file"
    run_wine regedit /S "$(winepath -w "$file")"
}

# ---- The state of a prefix.

# One line a key ("<root>\<key>") and a value ("<root>\<key> [<name>] <data>")
# of a Wine registry file, with its doubled backslashes made single and the
# keys' modification times left out. The file leaves out a key with subkeys
# and no values: each key's ancestors are listed with it.
registry_lines() {
    awk -v root="$2" '
        function unescape(s) { gsub(/\\\\/, "\\", s); return s }
        /^WINE REGISTRY|^;|^#|^$/ { next }
        /^\[/ {
            path = $0; sub(/^\[/, "", path); sub(/\] [0-9]+$/, "", path)
            n = split(unescape(path), parts, "\\"); key = root
            for (j = 1; j <= n; j++) { key = key "\\" parts[j]; print key }
            next
        }
        {
            line = $0
            while (line ~ /\\$/ && (getline more) > 0) { sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more }
            if (line ~ /^@=/) { name = ""; data = substr(line, 3) }
            else {
                for (i = 2; i <= length(line); i++) {
                    c = substr(line, i, 1)
                    if (c == "\\") { i++; continue }
                    if (c == "\"") break
                }
                name = substr(line, 2, i - 2); data = substr(line, i + 2)
            }
            print key " [" unescape(name) "] " unescape(data)
        }' "$1"
}

# One line a file (its size and time) and a folder (its name alone: what it
# holds shows on its own) of drive C:. Links, such as the user's folders that
# Wine points at the Unix home folder, are listed, not followed.
file_lines() {
    (cd "$drive_c" && find . -mindepth 1 \( -type d -printf 'C:/%P/\n' \) -o \( -type l -printf 'C:/%P -> link\n' \) \
        -o -printf 'C:/%P %s bytes, written at %T@\n')
}

# Every key, value, file and folder of the prefix, once its processes have ended.
prefix_state() {
    settle
    {
        registry_lines "$WINEPREFIX/system.reg" HKLM
        registry_lines "$WINEPREFIX/user.reg" HKCU
        registry_lines "$WINEPREFIX/userdef.reg" 'HKU\.DEFAULT'
        file_lines
    } | LC_ALL=C sort -u
}

# What Wine changes on its own from run to run, found by comparing idle runs:
# the devices and display adapters it lists at each start, and the folder of
# its log-on, where it notes the time.
wine_own='^[-+] HKLM\\(System\\CurrentControlSet\\(Control\\(Class|DeviceClasses|Video)|Enum)|Software\\Microsoft\\Windows NT\\CurrentVersion\\NetworkCards)(\\| |$)'

# The lines added (+) and removed (-) between two states, but Wine's own.
changes() {
    LC_ALL=C comm -3 "$1" "$2" | sed 's/^\t/+ /; t; s/^/- /' | { grep -Ev "$wine_own" || true; }
}

# The changes between two states that match none of the patterns given (EREs
# over the change lines), one a line.
unexpected_changes() {
    local before="$1" after="$2" allowed
    shift 2
    allowed="$(printf '%s\n' "$@")"
    changes "$before" "$after" | { grep -Ev "${allowed:-^\$.}" || true; }
}

# The data of one value in a state file, or nothing; the key's name in any letter case, as Windows matches it.
value_in() {
    local key="$2 [$3] "
    awk -v prefix="$key" 'tolower(substr($0, 1, length(prefix))) == tolower(prefix) { print substr($0, length(prefix) + 1) }' "$1"
}
# The names of a key's values in a state file, one a line.
value_names_in() {
    awk -v key="$2 [" 'index($0, key) == 1 { rest = substr($0, length(key) + 1); print substr(rest, 1, index(rest, "] ") - 1) }' "$1"
}
has_line() { grep -qxF -- "$2" "$1"; }
# Whether a shortcut file names the program (it holds the target's path as 8-bit text).
names_program() { grep -aqF "$2" "$1"; }
# Whether a file holds a text as 16-bit (UTF-16LE) text, as a shortcut holds its arguments and comment.
holds_wide_text() {
    LC_ALL=C grep -qaP "$(printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -s ' \n' ' ' |
        sed 's/^ //; s/ $//; s/\([0-9a-f][0-9a-f]\) */\\x\1/g')" "$1"
}

# ---- The stand-in sync software, as its own setup leaves it.

sync_folder='C:\Program Files\Sync Software'

# Its folder (the stand-in libraries, the standard installer and a store with
# three users) at a Windows path, less the libraries named after it.
make_sync_files() {
    local folder
    folder="$(unix_path "$1")"
    shift
    mkdir -p "$folder"
    for f in INSTAIDE.dll CONDMGR.dll UserData.dll InstApp.exe sync-store.ini; do
        case " $* " in *" $f "*) continue ;; esac
        cp "$PELORIN_BIN/$f" "$folder/"
    done
}

# The folder, the user's record of it, and the machine-wide types: each ProgID
# opened by the standard installer, and one more candidate opener of its own.
install_sync_software() {
    make_sync_files "$sync_folder"
    local installer='\"C:\\Program Files\\Sync Software\\InstApp.exe\"'
    {
        echo '[HKEY_CURRENT_USER\Software\U.S. Robotics\Pilot Desktop\Core]'
        echo '"Path"="C:\\Program Files\\Sync Software"'
        echo '[HKEY_LOCAL_MACHINE\Software\Classes\Applications\Instapp.exe\shell\open\command]'
        echo "@=\"$installer %1\""
        for type in pdb:pdbFile:'Palm Database' pqa:pqaFile:'Palm Query Application' prc:prcFile:'Palm Application'; do
            IFS=: read -r ext progid friendly <<<"$type"
            echo "[HKEY_LOCAL_MACHINE\Software\Classes\.$ext]"
            echo "@=\"$progid\""
            echo "[HKEY_LOCAL_MACHINE\Software\Classes\\$progid]"
            echo "@=\"$friendly\""
            echo "[HKEY_LOCAL_MACHINE\Software\Classes\\$progid\DefaultIcon]"
            echo '@="C:\\Program Files\\Sync Software\\InstApp.exe,0"'
            echo "[HKEY_LOCAL_MACHINE\Software\Classes\\$progid\Shell\open\command]"
            echo "@=\"$installer \\\"%1\\\"\""
        done
        echo '[HKEY_LOCAL_MACHINE\Software\Classes\.prc\OpenWithProgids]'
        echo '"InstallBuddy.Document"=""'
    } | import_registry
}

# ---- What the setup installs, and using it.

arp_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelorin'
start_menu_link='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Make Pelorin the opener of handheld files.lnk'
# What the setup adds machine-wide for Pelorin to be offered (as change lines):
# its application entry, classes of its own, the extensions' OpenWithProgids
# values, its capabilities and its registered name.
candidate_changes=(
    '^\+ HKLM\\Software\\Classes\\Applications\\Pelorin\.exe(\\| |$)'
    '^\+ HKLM\\Software\\Classes\\Pelorin\.[a-z]+(\\| |$)'
    '^\+ HKLM\\Software\\Classes\\\.(pdb|pqa|prc)(\\OpenWithProgids( \[[^]]*\] "")?)?$'
    '^\+ HKLM\\Software\\Pelorin(\\| |$)'
    '^\+ HKLM\\Software\\RegisteredApplications( \[Pelorin\] .*)?$'
)
send_to_link='C:\users\root\AppData\Roaming\Microsoft\Windows\SendTo\Pelorin.lnk'
# Three handheld files, one with blanks in its name, sent together as a selection is.
handheld_files=('C:\Handheld Files\Memo.prc' 'C:\Handheld Files\To Do.pdb' 'C:\Handheld\Clock.pqa')

# The handheld files, sent to Pelorin through the Send To entry in one command
# line and installed in one dialog for Grace; the prompt, when an answer is
# given, is answered first (1010 No, 1011 Yes). Each is a small record database
# written by Debian's Palm::PDB: the dialog queues only handheld files.
install_through_send_to() {
    local file
    for file in "${handheld_files[@]}"; do
        mkdir -p "$(dirname "$(unix_path "$file")")"
        perl -MPalm::PDB -MPalm::Raw -e '
            my $db = Palm::Raw->new();
            @$db{qw(name type creator)} = ($ARGV[1], "DATA", "PlRn");
            $db->append_Record()->{data} = "handheld file $ARGV[1]";
            $db->Write($ARGV[0]) or die;' "$(unix_path "$file")" "${file##*\\}"
    done
    start_wine start /wait "$send_to_link" "${handheld_files[@]}"
    local pelorin=$! dialog="$PELORIN_CAPTION"
    [ -z "${1:-}" ] || driver click "Make Default?" "$1" || fail "no prompt"
    { driver select "$dialog" 1008 2 && driver click "$dialog" 1001; } || fail "no install dialog"
    wait "$pelorin" || true
}
# Whether every handheld file is queued for Grace in the sync software's folder given.
queued_for_grace() {
    local file name
    for file in "${handheld_files[@]}"; do
        name="${file##*\\}"
        cmp -s "$(unix_path "$file")" "$(unix_path "$1\Users\Grace\Install\\$name")" || return 1
    done
}

# Runs the setup silently with the rest of its command line given as one text;
# prints its exit status. NSIS reads /D= unquoted to the end of the line, and
# wine would quote an argument holding a blank: the words go one by one, and
# wine joins them with single blanks.
run_setup() {
    local status=0 words=()
    read -ra words <<<"${1:-}"
    run_wine "$setup_exe" /S "${words[@]}" || status=$?
    echo "$status"
}

# The entries the setup writes machine-wide (the generated include in
# PELORIN_ENTRIES), imported into the user's part as a start of Pelorin writes
# them where the machine's classes are refused: the classes into HKCU's, the
# rest at their own paths. $1 is the folder Pelorin is installed in.
seed_user_entries() {
    sed -n 's/^ *WriteRegStr HKLM "\([^"]*\)" "\([^"]*\)" "\(.*\)"$/\1|\2|\3/p' "${PELORIN_ENTRIES:?}" |
        while IFS='|' read -r key name text; do
            text="${text//\$\\\"/\"}"
            text="${text//\$INSTDIR/$1}"
            text="${text//\$\$/\$}"
            text="${text//\\/\\\\}"
            text="${text//\"/\\\"}"
            echo "[HKEY_CURRENT_USER\\$key]"
            if [ -z "$name" ]; then echo "@=\"$text\""; else echo "\"$name\"=\"$text\""; fi
        done | import_registry
}
