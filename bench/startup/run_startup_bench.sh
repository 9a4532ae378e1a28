#!/usr/bin/env bash
# Builds the Release configuration and times the start-up of every program of the pack against
# startlap and a minimal Qt window, in one interleaved run. Without a display it uses a private
# virtual one.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIMBO_TESTS=OFF >/dev/null
mapfile -t programs < build/bench/programs.txt
cmake --build build --target "${programs[@]}" korimbo_music korimbo_mail minimal_window startup_bench >/dev/null
scratch=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
# Qt wants a private runtime folder; without one every program complains on each start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
fi
if [ -z "${DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and writes it to the descriptor once it is ready.
  numberfile=$scratch/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    grep -q '^[0-9]' "$numberfile" 2>/dev/null && break
    kill -0 $xvfb 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
  done
  grep -q '^[0-9]' "$numberfile" || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$numberfile")"
fi
build/bench/startup_bench build/bin build/bench/minimal_window "${1:-15}" build/bench/programs.txt
