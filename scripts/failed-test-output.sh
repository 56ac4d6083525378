#!/usr/bin/env bash
# Prints the end of what each test that failed in the last CTest run printed, one after another, so that
# the last lines of a long run's log say why it failed (the full output stays in the run's own log).
# Usage: failed-test-output.sh BUILD_DIR [LINES]
set -euo pipefail
dir="$1/Testing/Temporary"
lines="${2:-25}"
[ -f "$dir/LastTestsFailed.log" ] && [ -f "$dir/LastTest.log" ] || exit 0
cut -d: -f2- "$dir/LastTestsFailed.log" | while IFS= read -r name; do
    echo "---- $name: the end of its output"
    awk -v test="$name" '
        $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == test); next }
        inside && /^Output:$/ { getline; reading = 1; next }
        inside && reading && /^<end of output>$/ { reading = 0; inside = 0; next }
        reading && inside { print }
    ' "$dir/LastTest.log" | tail -n "$lines"
done
