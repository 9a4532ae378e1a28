#!/usr/bin/env bash
# Builds the pack (Release) into build/, lays out the program folder build/bin/ and starts korimbo.
# Without a display the pack runs on a virtual one (Xvfb); Ctrl+C ends it and the programs.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$top"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORIMBO_TESTS=OFF >/dev/null
cmake --build build --target pack
bin="$top/build/bin"

# Qt wants a private runtime folder (mode 0700, our own); without one every program complains
# at start. One per user is kept in the temporary folder and used again.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  runtime="${TMPDIR:-/tmp}/korimbo-runtime-$(id -u)"
  mkdir -p -m 0700 "$runtime" 2>/dev/null || true
  if [ -L "$runtime" ] || [ ! -O "$runtime" ]; then
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/korimbo-runtime.XXXXXX")
  fi
  chmod 0700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$bin/korimbo"
fi

# No display: a virtual one. Xvfb picks a free display number itself and writes it to fd 3. It
# runs in a session of its own, so that Ctrl+C reaches it only through stop(): the programs end
# first, and the display after them.
work=$(mktemp -d "${TMPDIR:-/tmp}/korimbo-xvfb.XXXXXX")
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
stop() {
  trap - EXIT INT TERM
  pkill -TERM -f "^$bin/" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap stop EXIT
trap 'echo; echo "Leállítás."; exit 0' INT TERM
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number=$(tr -dc '0-9' <"$work/display")
if [ -z "$number" ]; then
  echo "Nem sikerült elindítani a virtuális kijelzőt (Xvfb):" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"
echo "Nincs kijelző: a Korimbo egy virtuális kijelzőn (Xvfb, $DISPLAY) fut, itt nem látszik."
echo "  Nyitott ablakok:  DISPLAY=$DISPLAY xdotool search --onlyvisible --name Korimbo getwindowname %@"
if command -v x11vnc >/dev/null; then
  echo "  Megnézni:         x11vnc -display $DISPLAY -localhost -usepw   (majd egy VNC-nézővel: localhost)"
else
  echo "  Megnézni:         telepítsd az x11vnc csomagot, majd: x11vnc -display $DISPLAY -localhost -usepw"
fi
if command -v import >/dev/null; then
  echo "  Képernyőkép:      import -display $DISPLAY -window root shot.png"
elif command -v xwd >/dev/null; then
  echo "  Képernyőkép:      xwd -display $DISPLAY -root -out shot.xwd"
fi
echo "  Leállítás:        Ctrl+C (a virtuális kijelző és a programok is leállnak)"
"$bin/korimbo" &
# Keep the virtual display alive while any program of the pack is running; the programs hand
# over to each other, so korimbo itself ends soon.
sleep 2
while pgrep -f "^$bin/" >/dev/null; do sleep 1; done
