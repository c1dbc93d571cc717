# Finding and waiting for the game's windows under X, shared by the play test
# and the random player. Needs xdotool, xwininfo and a DISPLAY.

# setup_program_folder BUILD DIR: a copy of the program folder (the programs and
# the content the game reads), so the game writes its saves and log there.
setup_program_folder() {
  local build=$1 dir=$2 d
  mkdir -p "$dir"
  cp "$build/quelbrin" "$build/quelbrin-sim" "$build/liboggwrap.so" "$dir/"
  for d in Buildings Images Cursors Sounds Music; do
    cp -r "$build/$d" "$dir/"
  done
}

# poll SECONDS COMMAND...: until the command succeeds, every 0.2 s.
poll() {
  local end=$((SECONDS + $1))
  shift
  while :; do
    if "$@"; then return 0; fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

not_running() { ! kill -0 "$1" 2>/dev/null; }

# The visible windows of the game whose title matches the pattern, newest last.
game_windows() { # pattern
  xdotool search --onlyvisible --classname quelbrin 2>/dev/null | sort -n | while read -r w; do
    if xdotool getwindowname "$w" 2>/dev/null | grep -qE "$1"; then echo "$w"; fi
  done
}

# wait_main_window PID: the id of the main window once it is mapped and stays
# (30 s). SDL may replace a window's X window at its first paint, so an id is
# taken only when a second look a moment later finds the same one.
wait_main_window() {
  local pid=$1 w seen=""
  for _ in $(seq 100); do
    w=$(game_windows '^Quelbrin$' | tail -n 1)
    if [ -n "$w" ] && [ "$w" = "$seen" ]; then echo "$w"; return 0; fi
    seen=$w
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.3
  done
  return 1
}

# The dialogs, message windows and the stop box are drawn inside the main window
# once it shows; the main window names them in its QUELBRIN_LAYERS property, one
# line per shown layer, bottom first: "x y width height title", in the main
# window's pixels (the scale already applied). The helpers below read it from the
# main window in $MAIN.

# layers [WINDOW]: the shown layers of the main window, bottom first.
layers() {
  local raw
  raw=$(xprop -id "${1:-$MAIN}" -notype QUELBRIN_LAYERS 2>/dev/null) || return 0
  case $raw in *' = "'*) ;; *) return 0 ;; esac
  raw=${raw#*= \"}
  raw=${raw%\"}
  # xprop writes the line ends as \n.
  [ -n "$raw" ] && printf '%b' "$raw" | grep -v '^$' || true
}

# The topmost shown layer whose title matches the pattern, "x y w h title".
layer_matching() { # pattern
  layers | awk -v p="$1" '{ t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", t); if (t ~ p) m = $0 } END { if (m == "") exit 1; print m }'
}

# poll_layer PATTERN SECONDS: waits for a shown layer of that title; prints it.
poll_layer() {
  local l end=$((SECONDS + $2))
  while :; do
    if l=$(layer_matching "$1"); then echo "$l"; return 0; fi
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

layer_gone() { ! layer_matching "$1" >/dev/null; } # pattern
no_layers() { [ -z "$(layers)" ]; }

# The stop box is a layer titled with the game's caption.
STOP_BOX='^Quelbrin$'
poll_system_box() { poll_layer "$STOP_BOX" "$1"; } # seconds
# Enter answers the box's only button; keys go to the topmost layer.
dismiss_system_box() {
  xdotool windowfocus "$MAIN" 2>/dev/null || true
  xdotool key Return
  poll 5 layer_gone "$STOP_BOX"
}

# layer_point LAYER LX LY [SCALE]: the main window's pixel where the layer ("x y w
# h title") shows its own point (LX, LY); the layer is drawn at the window's scale.
layer_point() {
  local x y _ s=${4:-1}
  read -r x y _ <<<"$1"
  echo "$((x + $2 * s)) $((y + $3 * s))"
}
