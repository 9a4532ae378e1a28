#!/usr/bin/env bash
# Builds the test configuration (Debug, AddressSanitizer and UndefinedBehaviorSanitizer) and runs ctest.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"
bash scripts/setup.sh
# Warnings are errors here (set KORIMBO_WERROR=OFF to try a newer compiler without that).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORIMBO_SANITIZE=ON -DKORIMBO_TESTS=ON \
  -DKORIMBO_WERROR="${KORIMBO_WERROR:-ON}" >/dev/null
cmake --build build-test
cd build-test
ctest --output-on-failure "$@"
