#!/usr/bin/env bash
# Builds the pack (Release) into build/, lays out the program folder build/bin/ and starts korimbo.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIMBO_TESTS=OFF >/dev/null
cmake --build build
bin="$top/build/bin"
if [ -z "${DISPLAY:-}" ]; then
  display=":$(( 90 + RANDOM % 100 ))"
  echo "Nincs kijelző: a Korimbo Xvfb alatt indul ($display)."
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=$display
  sleep 1
  "$bin/korimbo" &
  # Keep the virtual display alive while any program of the pack is running.
  sleep 2
  while pgrep -f "^$bin/" >/dev/null; do sleep 1; done
else
  exec "$bin/korimbo"
fi
