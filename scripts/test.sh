#!/usr/bin/env bash
# Installs what is missing, builds the project with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors), runs the whole test suite against simulated switches, then builds the fuzz
# targets with clang and runs each briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKMR_SANITIZE=ON -DKMR_WERROR=ON
cmake --build build/asan -j "$jobs"
(cd build/asan && ctest --output-on-failure -j "$jobs" --timeout 900)

if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DKMR_FUZZ=ON -DKMR_BUILD_TESTS=OFF -DKMR_WERROR=ON
    cmake --build build/fuzz -j "$jobs" --target fuzz_all
    scripts/run-fuzzers.sh build/fuzz "${KMR_FUZZ_SECONDS:-15}"
fi
echo "All tests passed."
