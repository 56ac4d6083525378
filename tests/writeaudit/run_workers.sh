#!/usr/bin/env bash
# Runs the write audit's workers at once, each against a simulated switch of its own, and prints each
# worker's output in turn; fails when one of them failed. The workers of one model take the dialogs one
# after the other from a queue they share, so that they all end at about the same time. A worker mostly
# waits (on its switch, and between presses as a user's deliberate presses come), so workers side by side
# in one test keep the cores busy while taking one of the test runner's places.
#
# run_workers.sh <write_audit> (<model> <port> <dir>)...
set -u
exe=$1
shift
# The sanitizer's allocator keeps the memory it has freed instead of handing it back to the system every
# few seconds: the same checks, without the page faults and the flushes of the processor's address caches
# that handing it back and taking it again cost (some 15 % of a worker's processor time).
asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_release_to_os_interval_ms=-1
# Each worker's output goes to a file in its switch's folder, and the queue of a model to a file beside
# the switches' folders (all in the build tree), so that nothing is left in the temporary folder when the
# runner is killed.
pids=()
names=()
logs=()
declare -A queues
worker=0
while [ $# -ge 3 ]; do
    model=$1 port=$2 dir=$3
    shift 3
    name="$worker ($model-port switch)"
    log="$dir/write_audit.log"
    if [ -z "${queues[$model]:-}" ]; then
        queues[$model]="$(dirname "$dir")/write_audit.queue.$model"
        rm -f "${queues[$model]}"
    fi
    env "ASAN_OPTIONS=$asan" "KMR_SIM_PORT=$port" "KMR_SIM_DIR=$dir" "KMR_SIM_PORT_$model=$port" \
        "KMR_SIM_DIR_$model=$dir" "KMR_AUDIT_MODEL=$model" "KMR_AUDIT_QUEUE=${queues[$model]}" "$exe" \
        >"$log" 2>&1 &
    pids+=($!)
    names+=("$name")
    logs+=("$log")
    worker=$((worker + 1))
done
status=0
failed=()
for k in "${!pids[@]}"; do
    if ! wait "${pids[$k]}"; then
        status=1
        failed+=("${names[$k]}")
    fi
done
for k in "${!names[@]}"; do
    echo "=== write audit, worker ${names[$k]}"
    cat "${logs[$k]}"
done
if [ $status -ne 0 ]; then
    echo "=== failed: worker(s) ${failed[*]}"
fi
exit $status
