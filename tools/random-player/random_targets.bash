# Where the random player's inputs land: the topmost layer of the main window
# (a message window, a file dialog or the stop box, all drawn inside it), or the
# main window itself, and their known places. Needs game_windows.bash, MAIN (the
# main window), SCALE (the game's window scale), SCREEN_W and SCREEN_H, and xdotool.
# Command output is read through here-strings, not process substitution: two long
# runs hung with bash waiting for a child that no longer existed, one of them while
# applying an input, which read its points through process substitution.

# Sets the main window's WIN_X, WIN_Y, WIN_W, WIN_H, and the target on top:
# TOP_KIND (main, message, dialog, box) and its rectangle TOP_X, TOP_Y, TOP_W,
# TOP_H in the main window's pixels (for main, the whole window).
find_top_window() {
  local geometry top title
  WIN_X=0 WIN_Y=0 WIN_W=780 WIN_H=560
  geometry=$(xwininfo -id "$MAIN" 2>/dev/null | awk '
    /Absolute upper-left X:/ {x = $NF} /Absolute upper-left Y:/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {if (w != "") print x, y, w, h}')
  if [ -n "$geometry" ]; then read -r WIN_X WIN_Y WIN_W WIN_H <<<"$geometry"; fi
  TOP_KIND=main TOP_X=0 TOP_Y=0 TOP_W=$WIN_W TOP_H=$WIN_H
  top=$(layers | tail -n 1)
  [ -n "$top" ] || return 0
  read -r TOP_X TOP_Y TOP_W TOP_H title <<<"$top"
  case $title in
  Message) TOP_KIND=message ;;
  'Load Game' | 'Save Game') TOP_KIND=dialog ;;
  *) TOP_KIND=box ;; # the stop box bears the game's caption
  esac
}

# The known places of the target on top, "x y" each, in the main window's pixels.
spots() {
  local lw=$((TOP_W / SCALE)) lh=$((TOP_H / SCALE)) p=() i
  case $TOP_KIND in
  main)
    local ox=$(((WIN_W - 780) / 2)) oy=$(((WIN_H - 560) / 2))
    # The ways into a game come first: spot numbers favour the first places.
    p=(621 208 621 166 688 96 621 183 250 543 104 502 689 200 621 258 621 233 150 543
      146 502 188 502 230 502 694 337 694 340 684 94 609 200 559 315 538 70 665 428
      597 428 631 428 708 428 621 158 621 141 621 191 621 216 561 229 626 229 558 94
      621 94 689 144 609 183 609 217 609 234 609 251 694 354 694 371 694 388 694 357
      559 358 559 290 559 372 728 66 728 376 728 130 728 250 52 505 723 505 350 543)
    for i in 0 1 2 3 4 5 6 7 8 9 10 11 12 13; do p+=($((104 + 42 * i)) 502); done
    for i in 0 1 2 3 4 5; do p+=(35 $((76 + 56 * i))); done
    for ((i = 0; i < ${#p[@]}; i += 2)); do echo "$((p[i] + ox)) $((p[i + 1] + oy))"; done
    # The full-screen icon; the minimise icon is left alone (openbox keeps it down).
    echo "$((WIN_W - 26)) 8"
    return
    ;;
  message)
    if [ "$lh" -ge 250 ]; then
      p=($((lw - 52)) 260 350 186 350 202)
    elif [ "$lh" -ge 160 ]; then
      p=(112 150 189 150 150 118)
    else
      p=(112 110 150 110 189 110)
    fi
    ;;
  dialog)
    for i in 0 1 2 3 4 5 6 7 8 9 10; do p+=(100 $((54 + 16 * i))); done
    p+=(140 276 219 276 336 53 336 215 336 90 336 180 200 244)
    ;;
  box)
    # OK is centred at the bottom, 75 x 22, 12 above the edge.
    p=($((lw / 2)) $((lh - 23)) $((lw / 2 - 30)) $((lh - 15)) $((lw / 2)) $((lh / 2)))
    ;;
  esac
  for ((i = 0; i < ${#p[@]}; i += 2)); do
    echo "$((TOP_X + p[i] * SCALE)) $((TOP_Y + p[i + 1] * SCALE))"
  done
  # Beside the layer, where a press must reach nothing: left of it, above it, and
  # the main window's close icon.
  echo "$((TOP_X > 10 ? TOP_X - 10 : 0)) $((TOP_Y + TOP_H / 2))"
  echo "$((TOP_X + TOP_W / 2)) $((TOP_Y > 10 ? TOP_Y - 10 : 0))"
  echo "$((WIN_W - 8)) 8"
}

# Thousandths of the target on top to a point of the main window; never the main
# window's minimise icon. Over a layer the area reaches an eighth of its size
# beyond each edge, so some presses land beside it.
point() { # fx fy
  local left=$TOP_X top=$TOP_Y w=$TOP_W h=$TOP_H x y
  if [ "$TOP_KIND" != main ]; then
    left=$((TOP_X - TOP_W / 8)) top=$((TOP_Y - TOP_H / 8)) w=$((TOP_W * 5 / 4)) h=$((TOP_H * 5 / 4))
  fi
  x=$((left + $1 * w / 1000)) y=$((top + $2 * h / 1000))
  x=$((x < 0 ? 0 : x >= WIN_W ? WIN_W - 1 : x))
  y=$((y < 0 ? 0 : y >= WIN_H ? WIN_H - 1 : y))
  reach "$x" "$y"
}

# reach X Y: the window's point that the pointer really reaches when sent to (X, Y):
# X keeps it on the screen, so beyond an edge it stops at the edge. Never the
# minimise icon: with the window near the right edge the close icon's press would
# stop there.
reach() {
  local x=$1 y=$2 sx=$((WIN_X + $1)) sy=$((WIN_Y + $2))
  [ "$sx" -ge 0 ] || x=$((-WIN_X))
  [ "$sx" -lt "$SCREEN_W" ] || x=$((SCREEN_W - 1 - WIN_X))
  [ "$sy" -ge 0 ] || y=$((-WIN_Y))
  [ "$sy" -lt "$SCREEN_H" ] || y=$((SCREEN_H - 1 - WIN_Y))
  if [ "$x" -ge $((WIN_W - 51)) ] && [ "$x" -lt $((WIN_W - 34)) ] && [ "$y" -ge 0 ] && [ "$y" -lt 19 ]; then
    x=$((x - 60))
  fi
  echo "$x $y"
}

# Performs INPUT on the main window (the layers take what lands on them) and
# prints what it did.
apply_input() {
  local a=($INPUT) x y x2 y2 n list
  case ${a[0]} in
  spot)
    mapfile -t list <<<"$(spots)"
    n=${#list[@]}
    # Skewed towards the first places: a[1] is 0..999.
    read -r x y <<<"${list[a[1] * a[1] * n / 1000000]}"
    read -r x y <<<"$(reach "$x" "$y")"
    xdotool mousemove --window "$MAIN" "$x" "$y" click --delay 1 1 2>/dev/null || true
    echo "press $x,$y"
    ;;
  click)
    read -r x y <<<"$(point "${a[1]}" "${a[2]}")"
    xdotool mousemove --window "$MAIN" "$x" "$y" click --delay 1 1 2>/dev/null || true
    echo "press $x,$y"
    ;;
  drag)
    read -r x y <<<"$(point "${a[1]}" "${a[2]}")"
    read -r x2 y2 <<<"$(point "${a[3]}" "${a[4]}")"
    xdotool mousemove --window "$MAIN" "$x" "$y" mousedown 1 sleep 0.03 \
      mousemove --window "$MAIN" $(((x + x2) / 2)) $(((y + y2) / 2)) sleep 0.03 \
      mousemove --window "$MAIN" "$x2" "$y2" sleep 0.03 mouseup 1 2>/dev/null || true
    echo "drag $x,$y to $x2,$y2"
    ;;
  button)
    read -r x y <<<"$(point "${a[2]}" "${a[3]}")"
    xdotool mousemove --window "$MAIN" "$x" "$y" click --delay 1 "${a[1]}" 2>/dev/null || true
    echo "button ${a[1]} at $x,$y"
    ;;
  key)
    # The topmost layer takes the key; the main window holds the focus.
    xdotool windowfocus "$MAIN" 2>/dev/null || true
    xdotool key --clearmodifiers "${a[1]}" 2>/dev/null || true
    echo "key ${a[1]}"
    ;;
  text)
    xdotool windowfocus "$MAIN" 2>/dev/null || true
    xdotool type --delay 8 -- "${INPUT#text }" 2>/dev/null || true
    echo "typed"
    ;;
  close)
    read -r x y <<<"$(reach $((WIN_W - 8)) 8)"
    xdotool mousemove --window "$MAIN" "$x" "$y" click --delay 1 1 2>/dev/null || true
    echo "close icon at $x,$y"
    ;;
  esac
}

# A drag can carry the window off the screen, where presses cannot reach it:
# the player puts it back (as a player would drag it back).
keep_window_on_screen() { # after find_top_window
  if [ "$WIN_X" -lt -300 ] || [ "$WIN_Y" -lt -200 ] || [ "$WIN_X" -gt 980 ] || [ "$WIN_Y" -gt 800 ]; then
    xdotool windowmove "$MAIN" 250 232 2>/dev/null || true
    echo "step $step: window moved back from $WIN_X,$WIN_Y" >>"$logdir/steps.txt"
  fi
}

# Closes the open layers: Return on the stop box, Escape on the rest.
dismiss_all() {
  local i
  for i in $(seq 20); do
    find_top_window
    [ "$TOP_KIND" = main ] && return 0
    xdotool windowfocus "$MAIN" 2>/dev/null || true
    if [ "$TOP_KIND" = box ]; then xdotool key Return; else xdotool key Escape; fi
    sleep 0.3
  done
  return 1
}
