#!/usr/bin/env bash
# Runs every fuzzer longer than the test run does, side by side over the cores,
# and prints per fuzzer how many inputs it ran and how many crashes it kept.
# Usage: scripts/fuzz-long.sh [seconds per fuzzer, default 300]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/common.sh"
seconds="${1:-300}"

"$here/setup.sh"
build_native >/dev/null

# One folder a fuzzer in the build folder: its growing corpus, its log, its crashes.
run_dir="$native_build_dir/fuzz-long"
targets=()
for source in "$root_dir"/native/fuzz/*Fuzz.cpp; do
    targets+=("$(basename "$source" Fuzz.cpp)")
done

fuzz_one() {
    local name="$1" dir="$run_dir/$1"
    rm -rf "$dir/crashes" && mkdir -p "$dir/corpus" "$dir/crashes"
    cp -r "$root_dir/native/fuzz/corpus/$name/." "$dir/corpus/"
    "$native_build_dir/bin/${name}Fuzz" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
        -artifact_prefix="$dir/crashes/" "$dir/corpus" </dev/null >"$dir/log" 2>&1
}

echo "Fuzzing ${#targets[@]} targets for $seconds s each, $(nproc) at a time..."
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    fuzz_one "$name" &
done
wait || true

failed=0
printf '%-20s %14s %8s\n' target executions crashes
for name in "${targets[@]}"; do
    log="$run_dir/$name/log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
    [ -n "$runs" ] || runs="$(sed -n 's/^#\([0-9]*\)[[:space:]]*DONE.*/\1/p' "$log" | tail -n 1)"
    crashes="$(find "$run_dir/$name/crashes" -type f | wc -l)"
    # A fuzzer that ended without its final figures died some other way: count it as failed too.
    [ -n "$runs" ] && [ "$crashes" -eq 0 ] || failed=1
    printf '%-20s %14s %8s\n' "$name" "${runs:-?}" "$crashes"
done
[ "$failed" -eq 0 ] || echo "Failing inputs and logs: $run_dir/<target>/" >&2
exit "$failed"
