#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds each, as many at a time as there are cores
# (KMR_FUZZ_JOBS overrides it); then each target's last lines, in the list's order. Any target that finds
# a fault or does not start fails the run. Usage: run-fuzzers.sh <build-dir> <seconds>
set -euo pipefail
build="$1"
seconds="${2:-15}"
jobs="${KMR_FUZZ_JOBS:-$(nproc)}"
corpus_root="$build/fuzz-corpus"
# The targets' output, in the build tree: nothing is left in the temporary folder, even when the run is
# killed.
logs="$build/fuzz-logs"
rm -rf "$logs"
mkdir -p "$logs"
trap 'rm -rf "$logs"' EXIT

# One target, in the background: its output goes to its log, its status to its status file.
fuzz() {
    local name="$1" exe="$2"
    mkdir -p "$corpus_root/$name"
    local seeds args=("$corpus_root/$name")
    seeds="$(dirname "$0")/../fuzz/corpus/$name"
    [ -d "$seeds" ] && args+=("$seeds")
    local status=0
    "$exe" -max_total_time="$seconds" -print_final_stats=0 -detect_leaks=0 "${args[@]}" >"$logs/$name" 2>&1 ||
        status=$?
    echo "$status" >"$logs/$name.status"
}

names=()
while read -r name; do
    [ -n "$name" ] || continue
    exe=$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)
    if [ -z "$exe" ]; then
        echo "fuzz target $name was not built" >&2
        exit 1
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        sleep 0.2
    done
    names+=("$name")
    fuzz "$name" "$exe" &
done < "$build/fuzzers.txt"
wait

failed=0
for name in "${names[@]}"; do
    echo "fuzzing $name for ${seconds}s"
    tail -n 2 "$logs/$name"
    status=$(cat "$logs/$name.status" 2>/dev/null || echo "none")
    if [ "$status" != 0 ]; then
        echo "fuzz target $name failed (status $status):" >&2
        tail -n 40 "$logs/$name" >&2
        failed=1
    fi
done
exit "$failed"
