#!/usr/bin/env bash
# Builds the Release configuration and times the start-up of korimbo and startlap against a
# minimal Qt window. Without a display it uses a private virtual one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIMBO_TESTS=OFF >/dev/null
cmake --build build --target korimbo startlap minimal_window startup_bench >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  display=":$(( 200 + RANDOM % 50 ))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=$display
  sleep 1
fi
build/bench/startup_bench build/bin build/bench/minimal_window "${1:-15}"
