#!/usr/bin/env bash
# Builds the test configuration (Debug, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# ctest; then builds the fuzzing configuration (clang, libFuzzer) and runs every fuzz target for
# a short while on its corpus.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"
bash scripts/setup.sh
# Warnings are errors here (set KORIMBO_WERROR=OFF to try a newer compiler without that).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORIMBO_SANITIZE=ON -DKORIMBO_TESTS=ON \
  -DKORIMBO_WERROR="${KORIMBO_WERROR:-ON}" >/dev/null
cmake --build build-test
# The tests are independent (the end-to-end ones each start a virtual display of their own), so
# they run side by side, one per core and at most four.
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
(cd build-test && ctest --output-on-failure -j "$jobs" "$@")
# The readers of outside input under libFuzzer: only their libraries and the fuzz targets build.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKORIMBO_FUZZ=ON -DKORIMBO_WERROR="${KORIMBO_WERROR:-ON}" >/dev/null
cmake --build build-fuzz
cd build-fuzz
ctest --output-on-failure -j "$jobs" "$@"
