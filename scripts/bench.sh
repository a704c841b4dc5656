#!/usr/bin/env bash
# How fast and how small Pelorin.exe is, under Wine on a virtual display: every
# mode timed against Baseline.exe (bench/), in turn, round after round: against
# the same work done plainly (for /i, the empty tail and a file), and against the
# least a program of the same shape does; the registry and library calls each
# mode makes, against the number its behaviour needs; how the no-argument mode
# grows with users and conduits; how long checking a selection of 100 handheld
# files takes; the sizes of both programs. It reports and does not judge: it
# prints each figure beside its goal and exits 0 either way.
#
#   scripts/bench.sh [rounds, default 61]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"

runs="${1:-61}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/bench.sh [rounds, default 61]" >&2; exit 2; }
# Runs of each size of the store; every run finds the same store, so none is discarded.
scale_runs=5
# How far a mode may be from the same work done plainly, in time and in peak memory (the dialog's
# mode: peak memory is with the dialog up); how far from the least program of its shape; and how
# large the program may be (the size test's limit, read from where the test command sets it).
goal_same_ratio=1.02
goal_same_memory_ratio=1.01
goal_ratio=1.10
goal_memory_ratio=1.02
goal_bytes="$(sed -n 's/.*-DLIMIT=\([0-9]*\).*/\1/p' "$root_dir/tests/CMakeLists.txt")"
# What checking 100 files may add to the install dialog's appearance, in ms.
goal_check_ms=50
check_rounds=21

"$here/setup.sh"
[ -x /usr/bin/time ] || { echo "scripts/bench.sh needs GNU time: apt-get install time" >&2; exit 2; }
# What the benchmark runs must build even while an unrelated target of the full build is broken.
build_windows >/dev/null 2>&1 || echo "note: the full build failed; building only what the benchmark runs"
cmake --build "$build_dir" -j "$(nproc)" --target Pelorin standins PelorinDriver Baseline \
    CheckFilesBench >/dev/null

unset PELORIN_STANDIN_STORE
start_virtual_display
fresh_wine_prefix "$build_dir/bench-prefix"
work="$build_dir/bench-work"
rm -rf "$work"
mkdir -p "$work"

quiet_wine() { wine "$@" </dev/null >/dev/null 2>&1; }

# The stand-ins' call log (standins/README.md) is on for the traced runs, which
# count the calls from it, and off for the timed ones: a real library keeps none.
set_call_log() {
    local store="$sync_dir/sync-store.ini"
    sed -i '/^\[Log\]\r$/d; /^Calls=0\r$/d' "$store"
    [ "$1" = on ] || printf '[Log]\r\nCalls=0\r\n' >>"$store"
    # Written a while ago, as a user's store is when a run starts.
    touch -d '1 minute ago' "$store"
}

sync_dir="$WINEPREFIX/drive_c/Program Files/HotSync Bench"
make_sync_folder "$sync_dir" Pelorin.exe Baseline.exe
pelorin_exe='C:\Program Files\HotSync Bench\Pelorin.exe'
baseline_exe='C:\Program Files\HotSync Bench\Baseline.exe'
driver_exe="$build_dir/bin/PelorinDriver.exe"
mkdir -p "$WINEPREFIX/drive_c/Handheld Files"
cp "$root_dir/samples/Hello World.prc" "$WINEPREFIX/drive_c/Handheld Files/"
sample_file='C:\Handheld Files\Hello World.prc'

# No prompt in any mode; no standard installer is registered, so no mode starts one.
quiet_wine reg add 'HKCU\Software\Pelorin' /v DontAsk /t REG_DWORD /d 1 /f
# "/u" finds the types handed back already, as on every run after the first;
# "/u, handing back" finds them Pelorin's (written before each of its runs, untimed).
quiet_wine "$pelorin_exe" /u
# Every mode but "/u" finds the application's entries written, as every start after the first does.
quiet_wine "$pelorin_exe" /i
file_types_reg='C:\pelorin-types.reg'
{
    printf 'REGEDIT4\r\n'
    for extension in .pdb .pqa .prc; do
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\%s]\r\n' "$extension"
        printf '"Application"="Pelorin.exe"\r\n'
    done
} >"$WINEPREFIX/drive_c/pelorin-types.reg"
# A program that stays open for the whole run keeps Wine's desktop process up, as a
# Windows session keeps its shell: otherwise the desktop closes a moment after each
# run and the next run pays for starting it again.
quiet_wine notepad &
sleep 2

store_count() { sed -n "/^\[$1\]/,/^\[/s/^Count=//p" "$root_dir/standins/sample-store/sync-store.ini" | tr -d '\r'; }
users="$(store_count Users)"
conduits="$(store_count Conduits)"
# The places the standard installer is looked for (registry/StandardInstaller.cpp), all missing here: the
# two commands each in the user's own classes and then the classes root, and the desktop folder.
installer_opens=5
file_types=3  # .pdb, .pqa and .prc
# What every start but "/u" writes (registry/AssociationEntries.cpp), found written already: class values
# (the shell's application entry's five and its three SupportedTypes, the four of each of the program's own
# three classes, and the three OpenWithProgids) in 20 keys, and values of the user's own (the registered
# application's seven, as no setup registered it for every user here) in 3. Each key is opened once for
# all of its values; the user's own layer of the classes is asked for the first key of each branch alone
# (the shell's application entry's "shell" key and the entry itself, the three classes and the three
# OpenWithProgids), as a key missing there has no keys below it.
app_class_values=23
app_user_values=7
app_class_keys=20
app_user_keys=3
user_layer_opens=8
# The hand-over's own calls of the registry's library in a file's start: the process token opened, its
# user and its integrity level read (each asked for its size first), the two checked, the user's length.
handover_calls=8

modes=(i none file u handback)
declare -A mode_title=([i]="/i" [none]="(none)" [file]="file" [u]="/u" [handback]="/u, handing back")
# The modes the same work is done for plainly (Baseline.exe /i, /sync, /install).
same_modes=(i none file)

# The programs a mode is timed with, in turn: the same work done plainly (Same); Pelorin; Pelorin again
# (Again: the same build twice, the method's own noise); the least program of its shape (Least:
# Baseline.exe, which ends at once, shows an empty dialog or only tells the shell). Pelorin's run stands
# next to the two it is set against most closely, in either order.
programs_of() {
    if [[ " ${same_modes[*]} " == *" $1 "* ]]; then echo Same Pelorin Again Least; else echo Pelorin Least; fi
}

# The executable, tail and dialog caption of one mode for one program, in exe, args and caption.
choose_run() {
    local mode="$1" program="$2"
    run_mode="$mode"
    exe="$pelorin_exe"
    [ "$program" = Same ] || [ "$program" = Least ] && exe="$baseline_exe"
    args=()
    caption=""
    case "$mode/$program" in
        i/Pelorin | i/Again) args=(/i) ;;
        u/Pelorin | handback/Pelorin) args=(/u) ;;
        file/Pelorin | file/Again) args=("$sample_file") caption="$PELORIN_CAPTION" ;;
        i/Same) args=(/i) ;;
        none/Same) args=(/sync) ;;
        file/Same) args=(/install "$sample_file") caption="Baseline" ;;
        file/Least) args=(/dialog) caption="Baseline" ;;
        handback/Least) args=(/notify) ;;
    esac
}

# Runs one program to its end; with a caption, the driver cancels that dialog (or presses $click_button) as soon
# as it stands drawn and the program waits for the user. The driver starts first, so it is already looking when
# the dialog appears. Sets
# elapsed_us (start to exit of the Windows process); its peak memory goes to
# $work/rss and what Wine traces (WINEDEBUG=$trace_channels) to $work/trace.
trace_channels=-all
# Long enough for the largest store below; a run that takes longer is ended and counts as failed.
run_timeout=600
run_program() {
    local driver_pid="" start end status=0
    # Only before Pelorin's run, whose /u hands them back again for the next "/u".
    if [ "$run_mode/$exe" = "handback/$pelorin_exe" ]; then quiet_wine reg import "$file_types_reg"; fi
    if [ -n "$caption" ]; then
        WINEDEBUG=-all wine "$driver_exe" drawn "$caption" "${click_button:-2}" </dev/null >/dev/null 2>&1 &
        driver_pid=$!
        sleep 0.5
    fi
    start=$(date +%s%N)
    WINEDEBUG="$trace_channels" /usr/bin/time -f %M -o "$work/rss" timeout "$run_timeout" wine "$exe" "${args[@]}" \
        </dev/null >/dev/null 2>"$work/trace" || status=$?
    end=$(date +%s%N)
    if [ -n "$driver_pid" ]; then wait "$driver_pid" || status=1; fi
    elapsed_us=$(((end - start) / 1000))
    return "$status"
}

median() { sort -n | awk '{v[NR] = $1} END {if (NR == 0) print 0; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}'; }
# a / b, to two decimals or to as many as given third.
ratio() { awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN {printf "%.*f", d, (b > 0 ? a / b : 0)}'; }

echo "Pelorin benchmark: $(wine --version), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg), $runs rounds"
echo

# ---- Calls: what each mode asks of the registry and the sync libraries, traced once.

registry_calls=(RegOpenKeyExA RegCreateKeyExA RegQueryValueExA RegSetValueExA RegCloseKey)
library_calls=("INSTAIDE 101" "INSTAIDE 102" "INSTAIDE 106" "INSTAIDE 103" "UserData 145" "CONDMGR 4"
               "CONDMGR 10" "CONDMGR 101" "UserData 114")
declare -A need=() got=()
add_need() { need[$1]=$((${need[$1]:-0} + $2)); }

# What the documented behaviour takes, per mode; keys are "<mode>.<program>.<call>".
k="i.Pelorin"
# Each key of the application's classes opened in the classes root, and the user's own layer asked for the first
# key of each branch (missing there); each key of the user's own opened; each value read, all found as they would
# be written, so none is.
add_need "$k.RegOpenKeyExA" $((app_class_keys + user_layer_opens + app_user_keys))
add_need "$k.RegQueryValueExA" $((app_class_values + app_user_values))
add_need "$k.RegCloseKey" $((app_class_keys + app_user_keys))
add_need "$k.RegOpenKeyExA" 1  # the setup's registration for every user, missing: nothing to query or close
# The same work done plainly: each key created or opened once, each value written.
k="i.Same"
add_need "$k.RegCreateKeyExA" $((app_class_keys + app_user_keys))
add_need "$k.RegSetValueExA" $((app_class_values + app_user_values))
add_need "$k.RegCloseKey" $((app_class_keys + app_user_keys))
for program in Pelorin Same; do
    k="i.$program"
    add_need "$k.RegOpenKeyExA" 1; add_need "$k.RegQueryValueExA" 1; add_need "$k.RegCloseKey" 1  # DontAsk
    for call in "${registry_calls[@]}"; do
        for mode in none file; do add_need "$mode.$program.$call" "${need[i.$program.$call]:-0}"; done
    done
    k="none.$program"
    add_need "$k.RegCreateKeyExA" "$users"; add_need "$k.RegSetValueExA" "$users"  # the backup flag, per user
    add_need "$k.RegCloseKey" "$users"
    add_need "$k.INSTAIDE 101" $((users + 1)); add_need "$k.INSTAIDE 102" "$users"
    add_need "$k.UserData 145" "$users"; add_need "$k.CONDMGR 4" "$users"
    for call in "CONDMGR 10" "CONDMGR 101" "UserData 114"; do add_need "$k.$call" $((users * conduits)); done
    k="file.$program"
    add_need "$k.RegOpenKeyExA" 1; add_need "$k.RegQueryValueExA" 1; add_need "$k.RegCloseKey" 1  # LastUser
    add_need "$k.INSTAIDE 101" 1; add_need "$k.INSTAIDE 102" "$users"
done
add_need "none.Pelorin.RegOpenKeyExA" "$installer_opens"  # each place is missing: nothing to query or close
add_need "none.Same.RegOpenKeyExA" 3                      # each of the three places once, through the merged view
add_need "file.Pelorin.other" "$handover_calls"
# Per file type: the chosen program read, and written only when it differs, then the installer looked for.
for mode in u handback; do
    k="$mode.Pelorin"
    add_need "$k.RegOpenKeyExA" $((file_types * (1 + installer_opens))); add_need "$k.RegQueryValueExA" "$file_types"
    add_need "$k.RegCloseKey" "$file_types"
done
add_need "handback.Pelorin.RegCreateKeyExA" "$file_types"; add_need "handback.Pelorin.RegSetValueExA" "$file_types"
add_need "handback.Pelorin.RegCloseKey" "$file_types"
for mode in "${modes[@]}"; do add_need "$mode.Least.INSTAIDE 101" 1; add_need "$mode.Least.CONDMGR 4" 1; done

# The advapi32 calls made from the program's own image, in its own process: relay
# lines whose return address lies in the image (Wine's DLLs call the registry too).
count_registry_calls() {
    local key="$1" name="$2" line pid base size
    line="$(grep -aF "\\\\$name\" at " "$work/trace" | head -n 1)" || return 0
    pid="${line%%:*}"
    base="$(echo "${line##*\" at }" | cut -d: -f1 | tr 'A-F' 'a-f')"
    size="$(i686-w64-mingw32-objdump -p "$build_dir/bin/$name" | awk '$1 == "SizeOfImage" {print $2}')"
    while read -r count call; do
        got[$key.$call]=$count
    done < <(awk -v pid="$pid" -v lo="$base" -v hi="$(printf '%08x' $((0x$base + 0x$size)))" '
        index($0, pid ":") == 1 && /:Call advapi32\./ && match($0, /ret=[0-9a-f]+$/) {
            ret = substr($0, RSTART + 4)
            if (ret >= lo && ret < hi) { sub(/.*:Call advapi32\./, ""); sub(/\(.*/, ""); n[$0]++ }
        }
        END { for (call in n) print n[call], call }' "$work/trace")
}

count_library_calls() {
    local key="$1"
    [ -f "$sync_dir/calls.log" ] || return 0
    while read -r count library ordinal; do
        got[$key.$library $ordinal]=$count
    done < <(awk '{print $1, $2}' "$sync_dir/calls.log" | sort | uniq -c)
}

# Relay only the registry library, and only for the traced runs.
quiet_wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /d 'advapi32.*' /f
trace_channels=+pid,+loaddll,+relay
# The same work done plainly first: Pelorin's run then finds the registry as that program leaves it.
traced_programs() { if [[ " ${same_modes[*]} " == *" $1 "* ]]; then echo Same Pelorin Least; else echo Pelorin Least; fi; }
for mode in "${modes[@]}"; do
    for program in $(traced_programs "$mode"); do
        choose_run "$mode" "$program"
        rm -f "$sync_dir/calls.log"
        run_program || echo "note: the traced run of $program in mode ${mode_title[$mode]} failed"
        count_registry_calls "$mode.$program" "${exe##*\\}"
        count_library_calls "$mode.$program"
    done
done
trace_channels=-all
quiet_wine reg delete 'HKCU\Software\Wine\Debug' /v RelayInclude /f

# "needed/counted" for each call of the named list, then for every other call of its kind.
calls_row() {
    local key="$1" list_name="$2" row="" call entry others=0
    local -n list="$list_name"
    for call in "${list[@]}"; do row+=" ${need[$key.$call]:-0}/${got[$key.$call]:-0}"; done
    for entry in "${!got[@]}"; do
        [[ "$entry" == "$key."* ]] || continue
        call="${entry#"$key."}"
        # Library calls are "<library> <ordinal>"; registry calls are one word.
        if [ "$list_name" = registry_calls ]; then [[ "$call" == *" "* ]] && continue; else [[ "$call" == *" "* ]] || continue; fi
        [[ " ${list[*]} " == *" $call "* ]] || others=$((others + got[$entry]))
    done
    local others_needed=0
    [ "$list_name" = registry_calls ] && others_needed="${need[$key.other]:-0}"
    echo "$row $others_needed/$others"
}

calls_match=yes
print_calls_table() {
    local list_name="$1"
    shift
    printf '%-16s %-9s' mode program
    printf ' %14s' "$@" other
    printf ' %5s\n' match
    for mode in "${modes[@]}"; do
        for program in $(traced_programs "$mode"); do
            local row match=yes cell
            row="$(calls_row "$mode.$program" "$list_name")"
            for cell in $row; do [ "${cell%/*}" = "${cell#*/}" ] || match=no; done
            [ "$match" = yes ] || calls_match=no
            printf '%-16s %-9s' "${mode_title[$mode]}" "$program"
            # shellcheck disable=SC2086
            printf ' %14s' $row
            printf ' %5s\n' "$match"
        done
    done
}

echo "Calls per run, needed/counted ($users users, $conduits conduits, DontAsk set, no installer registered)"
echo "Registry (advapi32 calls from the program's own image, traced with WINEDEBUG=+relay):"
print_calls_table registry_calls OpenKeyExA CreateKeyExA QueryValueExA SetValueExA CloseKey
echo "Sync libraries (lines of the stand-ins' calls.log):"
print_calls_table library_calls "${library_calls[@]// /:}"
echo

# ---- Wall time and peak memory, every mode's programs in turn, round after round.

set_call_log off
for mode in "${modes[@]}"; do for program in $(programs_of "$mode"); do : >"$work/$mode.$program"; done; done
# One run of round $round as chosen; after the warm-up round its round, time and peak memory go to the file given.
timed_run() {
    local file="$1" what="$2"
    if run_program; then
        if [ "$round" -gt 0 ]; then echo "$round $elapsed_us $(tail -n 1 "$work/rss")" >>"$file"; fi
    else
        echo "note: run $round of $what failed" >&2
    fi
}
echo "Timing $((runs + 1)) rounds (the first a warm-up) of ${#modes[@]} modes, each with its programs in turn..." >&2
for ((round = 0; round <= runs; round++)); do
    for mode in "${modes[@]}"; do
        programs="$(programs_of "$mode")"
        # Every other round in the opposite order, so that no program always runs after the same one.
        ((round % 2 == 0)) || programs="$(echo "$programs" | tr ' ' '\n' | tac | tr '\n' ' ')"
        for program in $programs; do
            choose_run "$mode" "$program"
            timed_run "$work/$mode.$program" "$program in mode ${mode_title[$mode]}"
        done
    done
done

# A program's median of one column of its runs: 2, the time (shown in ms), or 3, the peak memory (KiB).
column_median() { cut -d' ' -f"$2" "$1" | median | awk -v c="$2" '{if (c == 2) printf "%.1f", $1 / 1000; else print $1}'; }
# The median, over the rounds both programs ran in, of each round's ratio of their column.
pair_ratio() {
    awk -v c="$3" 'NR == FNR {a[$1] = $c; next} ($1 in a) && $c > 0 {print a[$1] / $c}' "$1" "$2" | median |
        awk '{printf "%.3f", $1}'
}
# The rounds both programs ran in.
pair_count() { awk 'NR == FNR {a[$1]; next} $1 in a' "$1" "$2" | wc -l; }

# Pelorin against one other program of each mode that has it: median ms and KiB, and the medians of
# the round-by-round ratios. Adds each mode's ratios to the named lists.
compare_with() {
    local other="$1" other_title="$2" modes_list="$3" time_list="$4" memory_list="$5" mode p o
    local -n times="$time_list" memories="$memory_list"
    printf '%-16s %10s %10s %6s %11s %11s %6s %5s\n' mode Pelorin "$other_title" ratio "Pelorin KiB" \
        "$other_title KiB" ratio pairs
    for mode in $modes_list; do
        p="$work/$mode.Pelorin" o="$work/$mode.$other"
        local time_ratio memory_ratio
        time_ratio="$(pair_ratio "$p" "$o" 2)"
        memory_ratio="$(pair_ratio "$p" "$o" 3)"
        printf '%-16s %10s %10s %6s %11s %11s %6s %5s\n' "${mode_title[$mode]}" "$(column_median "$p" 2)" \
            "$(column_median "$o" 2)" "$time_ratio" "$(column_median "$p" 3)" "$(column_median "$o" 3)" \
            "$memory_ratio" "$(pair_count "$p" "$o")"
        times+="${times:+, }${mode_title[$mode]} $time_ratio"
        memories+="${memories:+, }${mode_title[$mode]} $memory_ratio"
    done
}

same_times="" same_memories="" again_times="" again_memories="" least_times="" least_memories=""
echo "Wall time (start to exit, median ms) and peak memory (max RSS, median KiB); each ratio is the median of"
echo "the ratios of the rounds, Pelorin's run against the other's of the same round."
echo "Against the same work done plainly (Baseline.exe /i, /sync, /install <file>):"
compare_with Same same-work "${same_modes[*]}" same_times same_memories
echo "Against itself, the same build twice (the method's own noise, A/A):"
compare_with Again Pelorin "${same_modes[*]}" again_times again_memories
echo "Against the least program of its shape (Baseline.exe: ends at once, an empty dialog, or only tells the shell):"
compare_with Least least "${modes[*]}" least_times least_memories
# The notification's own cost: the same runs against the least program that tells the shell nothing.
echo "\"/u, handing back\" against the least program that tells the shell nothing:" \
    "time $(pair_ratio "$work/handback.Pelorin" "$work/u.Least" 2), memory $(pair_ratio "$work/handback.Pelorin" "$work/u.Least" 3)"
echo

# ---- The system's question before the prompt. A start whose registry says that another program opens
# the types, "Do not ask again" unset, asks Windows which class really opens the first type (Vista and
# later: one in-process COM object; here Wine's, which answers nothing, so the registry decides) and then
# shows the prompt; told it runs on XP, it asks nothing. The same start both ways, in turn; the driver
# answers No (1010), which writes nothing.
quiet_wine reg delete 'HKCU\Software\Pelorin' /v DontAsk /f
echo "Timing $((runs + 1)) rounds (the first a warm-up) of the prompt's start, told XP and Windows 10..." >&2
for version in winxp win10; do : >"$work/prompt.$version"; done
exe="$pelorin_exe" args=(/i) caption="Make Default?" run_mode=prompt click_button=1010
for ((round = 0; round <= runs; round++)); do
    for version in winxp win10; do
        quiet_wine reg add 'HKCU\Software\Wine\AppDefaults\Pelorin.exe' /v Version /d "$version" /f
        timed_run "$work/prompt.$version" "the prompt's start told $version"
    done
done
click_button=2
quiet_wine reg delete 'HKCU\Software\Wine\AppDefaults\Pelorin.exe' /f
quiet_wine reg add 'HKCU\Software\Pelorin' /v DontAsk /t REG_DWORD /d 1 /f
echo "The prompt's start (registry not ours, DontAsk unset), to the prompt's No: median ms and KiB"
for version in winxp win10; do
    printf '%-40s %8s ms %8s KiB\n' "told $version$([ "$version" = win10 ] && echo ', asking the system once' || echo ', asking nothing')" \
        "$(column_median "$work/prompt.$version" 2)" "$(column_median "$work/prompt.$version" 3)"
done
echo

# ---- Growth of the no-argument mode with the store.

# A store of the given users and conduits that already holds the actions a run
# records, so that every run reads and writes the same file.
write_store() {
    local store_users="$1" store_conduits="$2" u c digits
    local ids=()
    for ((c = 0; c < store_conduits; c++)); do
        # A conduit's number is its identifier's first four bytes read big-endian.
        printf -v digits '%03d' "$c"
        ids+=($((0x43 << 24 | (48 + ${digits:0:1}) << 16 | (48 + ${digits:1:1}) << 8 | (48 + ${digits:2:1}))))
    done
    {
        printf '[Users]\r\nCount=%d\r\n' "$store_users"
        for ((u = 0; u < store_users; u++)); do printf '%d=User %d\r\n' "$u" $((u + 1)); done
        printf '[Conduits]\r\nCount=%d\r\n' "$store_conduits"
        for ((c = 0; c < store_conduits; c++)); do printf '%d=C%03d\r\n' "$c" "$c"; done
        printf '[Actions]\r\n'
        for ((u = 0; u < store_users; u++)); do
            for id in "${ids[@]}"; do printf '%d.%d=3\r\n' $((1000 + u)) "$id"; done
        done
    } >"$sync_dir/sync-store.ini"
}

# The traced run's time inside the sync libraries (from each call into a stand-in to
# its return) and between their calls (the program's own loop work), in ms, from
# Wine's +snoop lines with their millisecond timestamps.
split_traced_time() {
    awk '/:CALL (INSTAIDE|CONDMGR|UserData)\./ { split($0, f, ":"); start = f[1]; if (returned != "") between += start - returned }
         /:RET  (INSTAIDE|CONDMGR|UserData)\./ { split($0, f, ":"); inside += f[1] - start; returned = f[1] }
         END { printf "%.1f %.1f", inside * 1000, between * 1000 }' "$work/trace"
}

# Times the no-argument mode on one store, then traces one more run, with the
# call log on, to split its time and count its calls. Prints "<n> <median ms> <traced run ms> <in the libraries ms> <between their
# calls ms> <calls per run> <calls needed>".
time_store() {
    local n="$1" store_users="$2" store_conduits="$3" r calls
    write_store "$store_users" "$store_conduits"
    set_call_log off
    rm -f "$sync_dir/calls.log" "$work/scale"
    choose_run none Pelorin
    for ((r = 0; r < scale_runs; r++)); do
        if run_program; then echo "$elapsed_us" >>"$work/scale"; else echo "note: a run on $n failed" >&2; fi
    done
    set_call_log on
    trace_channels=+timestamp,+snoop
    run_program || echo "note: the traced run on $n failed" >&2
    trace_channels=-all
    calls="$(wc -l <"$sync_dir/calls.log")"
    echo "$n $(median <"$work/scale" | awk '{printf "%.1f", $1 / 1000}')" \
        "$(awk -v us="$elapsed_us" 'BEGIN {printf "%.1f", us / 1000}') $(split_traced_time) $calls" \
        $((store_users + 1 + store_users * (3 + 3 * store_conduits)))
}

# The table of one series, then least-squares lines time = a + b*n with R^2: for
# the whole run (the untraced median), and for the traced run's time between the
# library calls, which is the program's own work on the users and conduits. The
# rest of the traced run is start-up and exit.
print_growth() {
    awk -v what="$1" '
        function fit(y, label,    i, sx, sy, sxx, sxy, a, b, r, ssr, sst) {
            for (i = 1; i <= NR; i++) { sx += n[i]; sy += y[i]; sxx += n[i] * n[i]; sxy += n[i] * y[i] }
            b = (NR * sxy - sx * sy) / (NR * sxx - sx * sx); a = (sy - b * sx) / NR
            for (i = 1; i <= NR; i++) { r = y[i] - a - b * n[i]; ssr += r * r; sst += (y[i] - sy / NR) ^ 2 }
            printf "fit, %s: time = %.1f ms %s %.3f ms x %s, R^2 = %.4f\n", label, a, (b < 0 ? "-" : "+"), (b < 0 ? -b : b), what, (sst > 0 ? 1 - ssr / sst : 1)
        }
        { n[NR] = $1; total[NR] = $2; traced[NR] = $3; inside[NR] = $4; between[NR] = $5; calls[NR] = $6; needed[NR] = $7 }
        END {
            printf "%8s %6s %7s %10s | %9s %12s %13s %14s\n", what, "needed", "counted", "median ms", "traced ms", "in libraries", "between calls", "start and exit"
            for (i = 1; i <= NR; i++)
                printf "%8d %6d %7d %10.1f | %9.1f %12.1f %13.1f %14.1f\n", n[i], needed[i], calls[i], total[i], traced[i], inside[i], between[i], traced[i] - inside[i] - between[i]
            fit(total, "whole run")
            fit(between, "between library calls")
        }'
}

echo "Timing the no-argument mode on growing stores, $scale_runs runs each..." >&2
echo "No-argument mode as users grow (1 conduit): library calls needed and counted, ms (median of $scale_runs runs | one traced run)"
for n in 1 10 100 1000; do time_store "$n" "$n" 1; done | print_growth users
echo "No-argument mode as conduits grow (10 users): library calls needed and counted, ms (median of $scale_runs runs | one traced run)"
for n in 1 10 50; do time_store "$n" 10 "$n"; done | print_growth conduits
echo

# ---- Checking a selection of files before they are queued.

# 100 valid files: 99 small ones made by Debian's tools (tests/make-handheld-files.sh), in turn, and
# one of 50 MB with the longest record list there is (65,535 records), checked by its start alone.
selection="$work/selection"
"$root_dir/tests/make-handheld-files.sh" "$work/made" >/dev/null
mkdir -p "$selection"
made=(guide.pdb notes.pdb hello.prc clipping.pqa no-records.pdb)
for ((n = 1; n <= 99; n++)); do
    file="${made[$(((n - 1) % ${#made[@]}))]}"
    cp "$work/made/$file" "$selection/$(printf '%03d' "$n")-$file"
done
perl -MPalm::PDB -MPalm::Raw -e '
    my $db = Palm::Raw->new();
    @$db{qw(name type creator)} = ("Large Archive", "DATA", "PlRn");
    $db->append_Record()->{data} = "r" x 800 for 1 .. 65535;
    $db->Write($ARGV[0]) or die;' "$selection/100-large.pdb"
echo "Checking 100 files as the install dialog does, in-process, $check_rounds rounds (median and spread),"
echo "then the dialog itself with the 100 and with one of them, in turn:"
check_report="$(wine "$build_dir/bin/CheckFilesBench.exe" "$(winepath -w "$selection")" "$check_rounds" \
    </dev/null 2>/dev/null | tr -d '\r')"
echo "$check_report"
check_ms="$(sed -n 's/^all files, ms per round: .*median \([0-9.]*\),.*/\1/p' <<<"$check_report")"
dialog_ms="$(sed -n 's/^install dialog drawn and waiting, .*the files add \([0-9.-]*\)$/\1/p' <<<"$check_report")"
check_ok=no
awk -v ms="${dialog_ms:-9999}" -v goal="$goal_check_ms" 'BEGIN {exit !(ms <= goal)}' && check_ok=yes
echo

# ---- Sizes.

sections() { i686-w64-mingw32-objdump -h "$1" | awk '$1 ~ /^[0-9]+$/ {print $2, $3}'; }
echo "Sizes (both stripped)"
pelorin_bytes="$(stat -c %s "$build_dir/bin/Pelorin.exe")"
baseline_bytes="$(stat -c %s "$build_dir/bin/Baseline.exe")"
printf '%-10s %12s %12s\n' "" Pelorin.exe Baseline.exe
printf '%-10s %12d %12d\n' bytes "$pelorin_bytes" "$baseline_bytes"
printf '%-10s %12.1f %12.1f\n' KiB "$(ratio "$pelorin_bytes" 1024)" "$(ratio "$baseline_bytes" 1024)"
declare -A baseline_section=()
while read -r name size; do baseline_section[$name]=$((0x$size)); done < <(sections "$build_dir/bin/Baseline.exe")
while read -r name size; do
    printf '%-10s %12d %12s\n' "$name" $((0x$size)) "${baseline_section[$name]:--}"
    unset "baseline_section[$name]"
done < <(sections "$build_dir/bin/Pelorin.exe")
for name in "${!baseline_section[@]}"; do printf '%-10s %12s %12d\n' "$name" - "${baseline_section[$name]}"; done
echo "(section sizes are virtual sizes in bytes; the file rounds each up to 512)"
echo

echo "Wall time against the same work done plainly (goal: at most $goal_same_ratio): $same_times" \
    "(the same build twice: $again_times)"
echo "Peak memory against the same work done plainly (goal: at most $goal_same_memory_ratio with the dialog" \
    "up, the file's mode): $same_memories (the same build twice: $again_memories)"
echo "Wall time against the least program of its shape (goal: at most $goal_ratio): $least_times"
echo "Peak memory against the least program of its shape (goal: at most $goal_memory_ratio): $least_memories"
echo "After the same work done plainly, Pelorin's /i wrote none of the entries (its comparison found each" \
    "as it would write it): $([ "${got[i.Pelorin.RegSetValueExA]:-0}" = 0 ] && echo yes || echo no)"
echo "Counted calls equal needed ones: $calls_match"
echo "Pelorin.exe: $pelorin_bytes bytes (goal: at most $goal_bytes)"
echo "What 100 files add to the dialog's appearance: ${dialog_ms:-no figure} ms (goal: at most $goal_check_ms;" \
    "the check alone ${check_ms:-no figure} ms, median round)"
exit 0
