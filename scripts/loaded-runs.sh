#!/usr/bin/env bash
# Runs the whole test suite of a build tree again and again on a few cores beside busy loops, as the test
# command runs it on a busy two-core CI machine, to find the tests that fail at random. Each run's log
# stays in the output folder; the summary there has a line a run: its number, seconds, outcome and the
# tests that failed.
#
# Usage: loaded-runs.sh BUILD_DIR RUNS [OUTPUT_DIR]
#   KMR_LOADED_CORES  the cores the suite and the loops run on (default 0,1)
#   KMR_BUSY_LOOPS    the busy loops beside the suite (default 2)
#   KMR_LOADED_JOBS   ctest's parallel jobs (default 6: three a core, as the test command runs two cores)
set -euo pipefail
build="$(cd "$1" && pwd)"
runs="$2"
out="${3:-$build/loaded-runs}"
cores="${KMR_LOADED_CORES:-0,1}"
loops="${KMR_BUSY_LOOPS:-2}"
jobs="${KMR_LOADED_JOBS:-6}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$out"

busy=()
stop_loops() {
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_loops EXIT
trap "exit 130" INT TERM
for _ in $(seq "$loops"); do
    taskset -c "$cores" sh -c 'while :; do :; done' &
    busy+=($!)
done

for run in $(seq "$runs"); do
    log="$out/run-$(date +%Y%m%d-%H%M%S).log"
    start=$SECONDS
    if (cd "$build" && taskset -c "$cores" ctest --output-on-failure -j "$jobs" --timeout 900) >"$log" 2>&1; then
        outcome="passed"
    else
        outcome="FAILED $(grep -E '^[[:space:]]+[0-9]+ - ' "$log" | sed -E 's/^[[:space:]]+[0-9]+ - //' | tr '\n' ' ')"
    fi
    printf '%s run %d/%d %ds %s %s\n' "$(date +%H:%M:%S)" "$run" "$runs" $((SECONDS - start)) "$outcome" \
        "$(basename "$log")" | tee -a "$out/summary.txt"
done
