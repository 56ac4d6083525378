#!/usr/bin/env bash
# Installs what is missing, builds the project with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors), runs the whole test suite against simulated switches, then builds the fuzz
# targets with clang and runs each briefly. At its end it prints the time each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Stage times: each stage's name and seconds, printed when the script ends (also when a stage fails).
stages=()
stage=""
stage_start=$SECONDS
begin() {
    stage="$1"
    stage_start=$SECONDS
}
end() {
    stages+=("$(printf '%-12s %4d:%02d%s' "$stage" $(((SECONDS - stage_start) / 60)) $(((SECONDS - stage_start) % 60)) "${1:-}")")
    stage=""
}
print_times() {
    [ -n "$stage" ] && end " (failed)"
    echo "Stage times:"
    printf '  %s\n' "${stages[@]}"
    printf '  %-12s %4d:%02d\n' "total" $((SECONDS / 60)) $((SECONDS % 60))
}
trap print_times EXIT

begin install
scripts/install-deps.sh
end

begin build
# Line tables are all the sanitizers' reports need (file and line of each frame); full debugging
# information would cost a sixth more compiler time. -Og gives half the code of no optimisation, which
# runs the tests' own code a sixteenth faster; its frames still name each line. (With g++, test sources at
# -O0 saved less compiler time, 58 CPU-s, than the suite then lost, 73.)
# clang, which the fuzz build needs anyway, compiles this build with about a quarter less CPU time than
# g++ (some 1,000 CPU-s against 1,300-1,500 for the whole build; a quarter of g++'s is kernel time); the
# suite runs as fast under either. The release build (scripts/run.sh) keeps the system's compiler.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -Og" -DKMR_SANITIZE=ON \
    -DKMR_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build/asan -j "$jobs"
end

# The fuzz targets build beside the tests, at the lowest priority: the tests leave about a fifth of the
# cores idle while they wait on simulated switches and timers (two cores: 750 CPU-s in 470 s), which the
# compiler takes without slowing them. Its output goes to a log, shown if it fails.
fuzz_pid=""
fuzz_log=build/fuzz-build.log
# Ends the fuzz build and everything it started (cmake, ninja, the compilers), children first.
stop_tree() {
    local child
    for child in $(pgrep -P "$1"); do
        stop_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}
stop_fuzz_build() {
    if [ -n "$fuzz_pid" ]; then
        stop_tree "$fuzz_pid"
        fuzz_pid=""
    fi
}
if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
    mkdir -p build
    (
        cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
            -DKMR_FUZZ=ON -DKMR_BUILD_TESTS=OFF -DKMR_WERROR=ON &&
            nice -n 19 cmake --build build/fuzz -j "$jobs" --target fuzz_all
    ) >"$fuzz_log" 2>&1 &
    fuzz_pid=$!
    # However the script ends, the build it started ends with it (it stays in the script's process group,
    # which a time limit that kills the group reaches as well).
    trap 'stop_fuzz_build; print_times' EXIT
fi

begin ctest
# Three cases per core: many of them wait on a simulated switch or a timer for part of their time (on two
# cores, three a core took 470 s against 506 s for two a core; four a core was no faster).
if ! (cd build/asan && ctest --output-on-failure -j $((jobs * 3)) --timeout 900); then
    # The failures' own words again, last, where a short tail of the log shows them.
    scripts/failed-test-output.sh build/asan
    exit 1
fi
end

if [ -n "$fuzz_pid" ]; then
    # What is left of the fuzz build once the tests have ended.
    begin "fuzz build"
    if ! wait "$fuzz_pid"; then
        cat "$fuzz_log" >&2
        echo "The fuzz targets did not build; the log is $fuzz_log." >&2
        exit 1
    fi
    fuzz_pid=""
    end
    begin "fuzz run"
    scripts/run-fuzzers.sh build/fuzz "${KMR_FUZZ_SECONDS:-15}"
    end
fi
echo "All tests passed."
