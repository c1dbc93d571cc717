#!/usr/bin/env bash
# The real game killed with SIGKILL while it plays at fast speed: after each kill
# the autosave is no older than the autosave interval plus a game hour plus 2 s
# of play, every save in the folder loads in quelbrin-sim, and Continue in a new
# start brings the game back. Every other kill lands in the middle of an
# autosave's write, held open by the replace function's test-only pause.
#   QLB_KILLS (default 4), QLB_AUTOSAVE_SECONDS (default 3): a longer run.
set -euo pipefail
screen=1280x1024 failures=kill-autosave-failure
. "$(dirname "$0")/game_on_display.bash" "$@"
kills=${QLB_KILLS:-4}
interval=${QLB_AUTOSAVE_SECONDS:-3}
pause_ms=300
cp "$build/quelbrin-sim" "$game/"
save="$game/save"
mkdir -p "$save" "$XDG_CONFIG_HOME/Vostrane/QLB"
printf '[Software\\Vostrane\\QLB\\1.0]\n"AutosaveSeconds"=dword:%08x\n' "$interval" \
  >"$XDG_CONFIG_HOME/Vostrane/QLB/1.0.reg"

# A game with a building to start from, made by the runner's greedy player.
"$game/quelbrin-sim" --seed 7 --date 2026-03-01 --days 2 --bot greedy --quiet \
  --save "$work/start.sav" >/dev/null
cp "$work/start.sav" "$save/autosave.sav"

now() { date +%s.%N; }
mtime() { stat -c %.9Y "$1"; }
# The newest of the two: what the player had when the game was killed.
later() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b ? a : b) }'; }
loads() { "$game/quelbrin-sim" --load "$1" --days 0 --quiet >/dev/null 2>&1; }
temp_files() { compgen -G "$save/autosave.sav.tmp*" >/dev/null; }
# The building's report after Continue: its Manage tab, a cell of the button strip.
/usr/bin/convert "$game/Images/pscreenbtns.bmp" -crop 58x20+0+280 +repage "$work/manage.png"
report_shown() {
  shot
  read -r gx gy _ _ < <(geometry)
  /usr/bin/convert "$work/shot.png" -crop "58x20+$((gx + 524 + 131))+$((gy + 56 + 28))" +repage \
    "$work/tab.png"
  [ "$(/usr/bin/compare -metric AE "$work/tab.png" "$work/manage.png" null: 2>&1 || true)" = 0 ]
}
poll() { # seconds command...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}

worst=0 checked=0 midwrite=0
bound=$(awk -v i="$interval" -v p="$pause_ms" 'BEGIN { print i + 0.15 + 2 + 5 * p / 1000 }')
export QLB_TEST_REPLACE_PAUSE_MS=$pause_ms
for k in $(seq 1 "$kills"); do
  start_game
  click 621 183 # Continue
  poll 30 report_shown || fail "kill $k: Continue did not bring the game back"
  continued=$(now)
  click 665 428 # fast
  if [ $((k % 2)) = 0 ]; then
    # In the middle of a write: the temporary file is there, the rename not yet done.
    poll $((interval * 4 + 20)) temp_files || fail "kill $k: no autosave began"
    sleep "0.$((RANDOM % 9 + 1))"
    midwrite=$((midwrite + 1))
  else
    sleep "$((RANDOM % (interval * 2 + 2) + 1)).$((RANDOM % 10))"
  fi
  killed=$(now)
  kill -9 "$gamepid"
  wait "$gamepid" 2>/dev/null || true
  [ -f "$save/autosave.sav" ] || fail "kill $k: no autosave"
  lost=$(awk -v k="$killed" -v s="$(later "$(mtime "$save/autosave.sav")" "$continued")" \
    'BEGIN { printf "%.2f", k - s }')
  awk -v l="$lost" -v b="$bound" 'BEGIN { exit !(l <= b) }' ||
    fail "kill $k: $lost s of play lost (at most $bound)"
  worst=$(later "$worst" "$lost")
  for f in "$save"/*.sav; do
    loads "$f" || fail "kill $k: $(basename "$f") does not load"
    checked=$((checked + 1))
  done
done
echo "kills $kills (mid-write $midwrite), worst loss ${worst} s of play, saves checked $checked, damaged 0"
