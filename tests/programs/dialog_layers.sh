#!/usr/bin/env bash
# The real game on a 1920 x 1200 screen under openbox: the about message and the
# Load Game dialog are drawn inside the game's one window, at scale 1, in full
# screen and at scale 2. While one is open the game shows exactly one window of
# its own, which names the dialog in QUELBRIN_LAYERS, centred; a press beside it
# changes nothing; its OK, Cancel or Escape closes it and the main menu's picture
# is back.
set -euo pipefail
screen=1920x1200 failures=dialog-layers-failure
. "$(dirname "$0")/game_on_display.bash" "$@"
settings="$XDG_CONFIG_HOME/Vostrane/QLB/1.0.reg"
store_scale() { # N: the window scale the next start reads
  mkdir -p "$(dirname "$settings")"
  printf '[Software\\Vostrane\\QLB\\1.0]\n"WindowScale"=dword:%08x\n' "$1" >"$settings"
}

# The main menu's New Game cell of the button strip, where the menu draws it.
/usr/bin/convert "$game/Images/pscreenbtns.bmp" -crop 75x20+0+140 +repage "$work/newgame.png"
park() { xdo mousemove 3 3; }
window_shot() { # NAME: the game's window out of a screenshot of the screen
  read -r wx wy ww wh < <(geometry)
  shot
  /usr/bin/convert "$work/shot.png" -crop "${ww}x$wh+$wx+$wy" +repage "$work/$1.png"
}
crop_shot() { # FROM "x y w h" TO: a rectangle of a window shot
  local x y w h
  read -r x y w h <<<"$2"
  /usr/bin/convert "$work/$1.png" -crop "${w}x$h+$x+$y" +repage "$work/$3.png"
}
same() { [ "$(/usr/bin/compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }
window_is() { window_shot now && same now "$1"; } # NAME
# A shot that the next one repeats: hover looks and paints have settled.
steady_shot() { # NAME
  local i
  window_shot "$1"
  for i in $(seq 40); do
    window_shot "$1-next"
    same "$1" "$1-next" && return 0
    mv "$work/$1-next.png" "$work/$1.png"
  done
  fail "the picture of the window does not settle"
}
menu_shown() {
  window_shot now
  crop_shot now "$((ox + 584 * s)) $((oy + 198 * s)) $((75 * s)) $((20 * s))" now-cell
  /usr/bin/convert "$work/newgame.png" -sample "$((100 * s))%" "$work/newgame-scaled.png"
  same now-cell newgame-scaled
}
# The play area's place in the window at scale $s: centred.
place_play_area() {
  read -r _ _ ww wh < <(geometry)
  ox=$(((ww / s - 780) / 2 * s)) oy=$(((wh / s - 560) / 2 * s))
  poll 20 menu_shown || fail "no main menu at scale $s in a $ww x $wh window"
}
# The game's mapped top-level windows: the main one alone, no window for a dialog.
one_window() { # TITLE
  local ids="" i
  for i in 1 2 3 4 5; do
    ids=$(xdotool search --onlyvisible --classname quelbrin 2>/dev/null) && break
    sleep 0.2
  done
  [ "$ids" = "$win" ] || fail "with $1 open the game shows the windows: $(echo $ids)"
  ! xwininfo -root -tree | grep -qE '"(Message|Load Game|Save Game)"' ||
    fail "$1 is a window of its own"
}
unchanged() { [ "$(layer_matching "^$title\$")" = "$layer" ] && window_is open; }
# stays SECONDS COMMAND...: the command holds on every look for that long.
stays() {
  local end=$((SECONDS + $1))
  shift
  while [ "$SECONDS" -lt "$end" ]; do
    "$@" || return 1
    sleep 0.3
  done
}

# dialog_round TITLE MENU_X MENU_Y WIDTH HEIGHT CLOSE: with the main menu shown,
# the menu's button at (MENU_X, MENU_Y) opens the dialog TITLE of that logical
# size; CLOSE (ok, cancel or escape) closes it.
dialog_round() {
  title=$1
  local lw=$4 lh=$5 lx ly w h bx by
  echo "--- $title at scale $s in a $ww x $wh window, closed by $6"
  park
  steady_shot menu
  click $((ox + $2 * s)) $((oy + $3 * s)) 0.1
  find_layer "$title"
  layer=$found
  read -r lx ly w h _ <<<"$layer"
  [ "$w" = $((lw * s)) ] && [ "$h" = $((lh * s)) ] || fail "$title is $w x $h at scale $s"
  [ "$lx" = $(((ww / s - lw) / 2 * s)) ] && [ "$ly" = $(((wh / s - lh) / 2 * s)) ] ||
    fail "$title at $lx,$ly is not centred in the $ww x $wh window"
  one_window "$title"
  park
  steady_shot open
  crop_shot open "$lx $ly $w $h" open-layer
  crop_shot menu "$lx $ly $w $h" menu-layer
  ! same open-layer menu-layer || fail "$title is listed but not drawn"
  cp "$work/open-layer.png" "$work/$title-$s-${ww}.png"

  # Beside it, the right end of the menu's New Game: the press reaches nothing.
  bx=$((ox + 650 * s)) by=$((oy + 207 * s))
  [ "$bx" -ge $((lx + w)) ] || fail "the press at $bx,$by is not beside $title"
  click "$bx" "$by" 0.1
  park
  stays 3 unchanged || fail "a press beside $title changed it or the window (layers: $(layers))"

  case $6 in
  ok) click $(layer_point "$layer" $((lw - 52)) 260 "$s") 0.1 ;;
  cancel) click $(layer_point "$layer" 219 276 "$s") 0.1 ;;
  escape) xdo key --window "$win" Escape ;;
  esac
  poll 10 no_layers || fail "$title did not close (layers: $(layers))"
  park
  poll 10 window_is menu || fail "after $title the window does not show the main menu as before"
}

# The same press with no dialog open is New Game: the beside press above was live.
new_game_beside() {
  park
  steady_shot menu
  click $((ox + 650 * s)) $((oy + 207 * s)) 0.1
  park
  poll 10 eval '! window_is menu' || fail "New Game at the beside press's place did nothing"
}

echo "--- scale 1"
store_scale 1
start_game
s=1
place_play_area
[ "$ww" = 780 ] && [ "$wh" = 560 ] || fail "the scale 1 window is $ww x $wh"
dialog_round Message 621 158 480 281 ok
dialog_round 'Load Game' 621 229 360 300 cancel

echo "--- full screen: the largest whole scale that fits"
xdo key --window "$win" F11
poll 10 eval '[ "$(geometry)" = "0 0 1920 1200" ]' || fail "F11 gave a window at $(geometry)"
s=2
place_play_area
dialog_round Message 621 158 480 281 ok
dialog_round 'Load Game' 621 229 360 300 escape
xdo key --window "$win" F11
poll 10 eval '[ "$(geometry | cut -d" " -f3-)" = "780 560" ]' || fail "F11 again gave $(geometry)"
s=1
place_play_area
new_game_beside
click 770 8
wait_exit

echo "--- scale 2"
store_scale 2
start_game
s=2
place_play_area
[ "$ww" = 1560 ] && [ "$wh" = 1120 ] || fail "the scale 2 window is $ww x $wh"
dialog_round Message 621 158 480 281 ok
dialog_round 'Load Game' 621 229 360 300 cancel
dialog_round 'Load Game' 621 229 360 300 escape
new_game_beside
click 1540 16
wait_exit
echo "dialog layers: all steps passed"
