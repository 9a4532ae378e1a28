#!/usr/bin/env bash
# The pack as a player starts it: korimbo shows the splash, a click on it starts the main menu and
# korimbo ends; with the splash switched off the main menu comes at once.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/lib.sh"
bin=$1
trap e2e_cleanup EXIT
e2e_start_display || exit 1
e2e_make_folder "$bin" korimbo startlap potyola korimbo_music.so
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
e2e_stop startlap

# 2. The splash switched off: the main menu at once, the launcher gone, the setting kept.
printf '[MainOptions]\r\nFirstRun=0\r\nSplash=0\r\n' > korimbo.cfg
"$E2E_DIR/korimbo" & korimbo=$!
check e2e_wait_gone "$korimbo"
check e2e_wait_window "Korimbo - Főmenü" >/dev/null
check grep -q 'Splash=0' korimbo.cfg
e2e_stop startlap

# 3. Round trip through a game: the main menu's button starts the falling-block game and ends;
#    leaving the game brings the main menu back.
if [ -x "$E2E_DIR/potyola" ]; then
  "$E2E_DIR/startlap" & startlap=$!
  if menu=$(e2e_wait_window "Korimbo - Főmenü"); then
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    # "Potyola" is the left button of the last row.
    xdotool mousemove --window "$menu" 150 $((HEIGHT - 40)) click 1
    check e2e_wait_gone "$startlap"
    if game=$(e2e_wait_window "Korimbo - Potyola"); then
      sleep 0.3
      xdotool windowfocus --sync "$game" 2>/dev/null || xdotool mousemove --window "$game" 100 150 click 1
      xdotool key alt+x
      check e2e_wait_window "Korimbo - Főmenü" >/dev/null
      check e2e_running startlap
      check grep -qi 'PotyolaOptions' korimbo.cfg
    else
      failures=$((failures + 1))
    fi
  else
    failures=$((failures + 1))
  fi
fi

echo "e2e_launch: $failures failure(s)"
[ "$failures" -eq 0 ]
