#!/usr/bin/env bash
# Builds the program as the README's release build does (g++, Release: -O3) with warnings as errors, and
# fails when the build prints any warning at all. GCC at -O3 reports some faults, and some false alarms,
# that only its optimiser sees after inlining (-Wstringop-overflow, -Wmaybe-uninitialized, -Warray-bounds
# and the like); the test command's builds (clang, -Og and -O2) never see them, and a user who builds
# the program would. Run it before a change is merged, beside the test command rather than inside it:
# the program's libraries and executable cost g++ 480 to 700 CPU-seconds (on a shared machine, the more
# the busier it was), and the test command leaves no core idle that long: its tests alone took 1,000 to
# 1,300 CPU-seconds, the simulated switches' aside, where its ctest stage lasts some 1,100 core-seconds on
# two cores, and the fuzz run, whose targets run for a fixed time, would fuzz less. It builds in a tree
# of its own and leaves the test command's alone; KMR_JOBS sets how many compilers run at once (default:
# one per core).
# A run fails while any unit of the program warns, not only the run that compiled it: the build is
# incremental, so a unit that warned (-Wmaybe-uninitialized stays a warning, see below) is not compiled
# again by the next run, whose log then holds no warning. Every compiler and linker run therefore goes
# through scripts/warning-record.sh, which keeps a unit's warnings beside its object until the unit is
# compiled again without one, and each run reports the records of every unit still in the build. Building
# the whole program again on every run would cost the full 480 to 700 CPU-seconds each time.
# Usage: scripts/release-check.sh [build-dir] (default build/release-check)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release-check}"
jobs="${KMR_JOBS:-$(nproc)}"
launcher="$PWD/scripts/warning-record.sh"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DKMR_BUILD_TESTS=OFF \
    -DKMR_BUILD_BENCH=OFF -DKMR_WERROR=ON "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" \
    "-DCMAKE_CXX_LINKER_LAUNCHER=$launcher" >/dev/null
log="$build/release-check.log"
status=0
# -k 0: every unit that warns is named in one run, not only the first.
cmake --build "$build" -j "$jobs" --target kmr6400 -- -k 0 >"$log" 2>&1 || status=$?
# The outputs of the build as it stands, whose records count (a unit no longer built no longer warns).
outputs="$build/release-check.outputs"
ninja -C "$build" -t targets all | sed 's/: [^:]*$//' >"$outputs"
records=0
"$launcher" --report "$build" "$outputs" || records=$?
# -Wmaybe-uninitialized stays a warning under KMR_WERROR (cmake/KmrCompileOptions.cmake): it fails here.
if [ "$status" != 0 ] || [ "$records" != 0 ] || grep -q "warning:" "$log"; then
    grep -E -A30 "warning:|error:" "$log" | head -n 200 >&2 || true
    echo "The release build failed or printed a warning, in this run or when an output named above was last" \
        "built; the whole log of this run is $log." >&2
    exit 1
fi
echo "The release build printed no warning."
