# Shared by the end-to-end scripts: a private virtual display, a temporary program folder, and
# waiting for windows and processes.
set -u

e2e_start_display() {
  local n
  for n in $(seq 140 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
      E2E_XVFB=$!
      export DISPLAY=":$n"
      for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$E2E_XVFB" 2>/dev/null || break
        sleep 0.1
      done
    fi
  done
  echo "no virtual display could be started" >&2
  return 1
}

e2e_make_folder() { # e2e_make_folder <bin dir> <program>...
  local bin=$1; shift
  E2E_DIR=$(mktemp -d)
  local p
  for p in "$@"; do
    [ -x "$bin/$p" ] && cp "$bin/$p" "$E2E_DIR/"
  done
}

e2e_cleanup() {
  pkill -f "^$E2E_DIR/" 2>/dev/null || true
  [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null
  [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"
}

# Prints the id of the first visible window whose title is exactly the given text.
e2e_wait_window() { # e2e_wait_window <title> [seconds]
  local title=$1 limit=${2:-30} id
  for _ in $(seq 1 $((limit * 10))); do
    for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  echo "window '$title' did not appear" >&2
  return 1
}

e2e_wait_gone() { # e2e_wait_gone <pid> [seconds]
  local pid=$1 limit=${2:-20}
  for _ in $(seq 1 $((limit * 10))); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "process $pid did not end" >&2
  return 1
}

e2e_running() { # e2e_running <program>: is a program of the temporary folder running?
  pgrep -f "^$E2E_DIR/$1( |$)" >/dev/null
}

e2e_stop() { # e2e_stop <program>: end a program of the temporary folder and wait until it is gone
  pkill -f "^$E2E_DIR/$1( |$)" 2>/dev/null
  for _ in $(seq 1 50); do
    e2e_running "$1" || return 0
    sleep 0.1
  done
  pkill -9 -f "^$E2E_DIR/$1( |$)" 2>/dev/null
}
