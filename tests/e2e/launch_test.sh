#!/usr/bin/env bash
# The pack as a player starts it: korimbo shows the splash, a click on it starts the main menu and
# korimbo ends; with the splash switched off the main menu comes at once.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"
bin=$1
trap e2e_cleanup EXIT
e2e_start_display || exit 1
e2e_make_folder "$bin" korimbo startlap
cd "$E2E_DIR"
failures=0
check() { if "$@"; then :; else echo "FAILED: $*" >&2; failures=$((failures + 1)); fi; }

# 1. The splash, then a click on its picture.
printf '[MainOptions]\r\nFirstRun=0\r\nSplash=1\r\n' > korimbo.cfg
"$E2E_DIR/korimbo" & korimbo=$!
if splash=$(e2e_wait_window "Korimbo - Indító képernyő"); then
  xdotool mousemove --window "$splash" 250 120 click 1
  check e2e_wait_gone "$korimbo"
  check e2e_wait_window "Korimbo - Főmenü" >/dev/null
  check e2e_running startlap
else
  failures=$((failures + 1))
fi
pkill -f "^$E2E_DIR/startlap" ; sleep 0.5

# 2. The splash switched off: the main menu at once, the launcher gone, the setting kept.
printf '[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n' > korimbo.cfg
"$E2E_DIR/korimbo" & korimbo=$!
check e2e_wait_gone "$korimbo"
check e2e_wait_window "Korimbo - Főmenü" >/dev/null
check grep -q 'Splash=0' korimbo.cfg
pkill -f "^$E2E_DIR/startlap"

echo "e2e_launch: $failures failure(s)"
[ "$failures" -eq 0 ]
