#!/usr/bin/env bash
# The real game on a 1600 x 1200 screen under openbox: it opens at 1 by itself,
# Ctrl+Plus makes it twice its size and stops there (three times would not fit),
# and a stored scale of 4 opens at 2 and is still 4 after the game has closed.
set -euo pipefail
screen=1600x1200 failures=game-scale-fit-failure
. "$(dirname "$0")/game_on_display.bash" "$@"
settings="$XDG_CONFIG_HOME/Vostrane/QLB/1.0.reg"
stored_scale() { grep -i '"WindowScale"' "$settings" | sed 's/.*dword://'; }
# Waits up to 10 s for the game window to have that size.
wait_size() { # W H
  local x y w h
  for _ in $(seq 100); do
    read -r x y w h < <(geometry)
    [ "$w" = "$1" ] && [ "$h" = "$2" ] && return 0
    sleep 0.1
  done
  fail "the window is $w x $h, not $1 x $2"
}

echo "--- automatic: scale 1; Ctrl+Plus to 2 and no further"
start_game
wait_size 780 560
xdo key --window "$win" ctrl+plus
wait_size 1560 1120
xdo key --window "$win" ctrl+plus
# Nothing to wait for: the window must simply stay as it is.
sleep 1
wait_size 1560 1120
click 1540 16 # the close icon at (770, 8)
wait_exit
[ "$(stored_scale)" = 00000002 ] || fail "stored scale $(stored_scale) after Ctrl+Plus"

echo "--- a stored 4 opens at the largest that fits and stays stored"
sed -i 's/"WindowScale"=dword:00000002/"WindowScale"=dword:00000004/' "$settings"
start_game
wait_size 1560 1120
click 1540 16
wait_exit
[ "$(stored_scale)" = 00000004 ] || fail "stored scale $(stored_scale), not the player's 4"
echo "game scale fit: all steps passed"
