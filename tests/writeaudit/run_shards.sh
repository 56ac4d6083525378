#!/usr/bin/env bash
# Runs several shards of the write audit at once, each against a simulated switch of its own, and prints
# each shard's output in turn; fails when one of them failed. A shard mostly waits (on its switch, and
# between presses as a user's deliberate presses come), so shards that run side by side in one test keep
# the cores busy while taking one of the test runner's places.
#
# run_shards.sh <write_audit> <model> <shards> (<shard> <port> <dir>)...
set -u
exe=$1
model=$2
shards=$3
shift 3
# Each shard's output goes to a file in its switch's folder (in the build tree), so that nothing is left
# in the temporary folder when the runner is killed.
pids=()
names=()
logs=()
while [ $# -ge 3 ]; do
    shard=$1 port=$2 dir=$3
    shift 3
    log="$dir/write_audit.log"
    env "KMR_SIM_PORT=$port" "KMR_SIM_DIR=$dir" "KMR_SIM_PORT_$model=$port" "KMR_SIM_DIR_$model=$dir" \
        "KMR_AUDIT_MODEL=$model" "KMR_AUDIT_SHARD=$shard/$shards" "$exe" >"$log" 2>&1 &
    pids+=($!)
    names+=("$shard")
    logs+=("$log")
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
    echo "=== write audit, ${model}-port switch, shard ${names[$k]} of $shards"
    cat "${logs[$k]}"
done
if [ $status -ne 0 ]; then
    echo "=== failed: shard(s) ${failed[*]} of $shards on the ${model}-port switch"
fi
exit $status
