#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds each. Usage: run-fuzzers.sh <build-dir> <seconds>
set -euo pipefail
build="$1"
seconds="${2:-15}"
corpus_root="$build/fuzz-corpus"
while read -r name; do
    [ -n "$name" ] || continue
    exe=$(find "$build" -type f -name "$name" -perm -u+x | head -n 1)
    if [ -z "$exe" ]; then
        echo "fuzz target $name was not built" >&2
        exit 1
    fi
    mkdir -p "$corpus_root/$name"
    seeds="$(dirname "$0")/../fuzz/corpus/$name"
    args=("$corpus_root/$name")
    [ -d "$seeds" ] && args+=("$seeds")
    echo "fuzzing $name for ${seconds}s"
    "$exe" -max_total_time="$seconds" -print_final_stats=0 -detect_leaks=0 "${args[@]}" 2>&1 | tail -n 2
done < "$build/fuzzers.txt"
