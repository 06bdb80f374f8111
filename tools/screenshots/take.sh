#!/usr/bin/env bash
# Takes the README's screenshots from the real game: starts it on its own X
# server (Xvfb) with the village of village.json, plays each game a little by
# clicking and typing like a player (xdotool), and writes the screens as PNGs,
# 1200 pixels wide, into docs/screenshots/.
#
# tools/screenshots/take.sh [HOLLOWMERE [OUT_DIR]]
#   HOLLOWMERE: a built game to use; without it the game is built (Release)
#               in build/screenshots after tools/setup.sh installed what is missing.
#   OUT_DIR:    where the PNGs go (default docs/screenshots).
#
# The deals are random, so every run shows other boards in the same states.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
game=${1:-}
out=${2:-$repo/docs/screenshots}

fail() { echo "screenshots: $*" >&2; exit 1; }

if [ -z "$game" ]; then
  "$repo/tools/setup.sh"
  build="$repo/build/screenshots"
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLLOWMERE_TESTS=OFF -DHOLLOWMERE_BENCHMARKS=OFF > /dev/null
  cmake --build "$build" --target hollowmere jadestack-board-geometry -j 4
  game="$build/app/hollowmere"
fi
[ -x "$game" ] || fail "$game is not a built hollowmere"
# The Jadestack layouts' places on screen, from the same build's tool.
geometry_tool="$(dirname "$game")/../jadestack/screens/jadestack-board-geometry"
[ -x "$geometry_tool" ] || fail "$geometry_tool is missing; build the jadestack-board-geometry target"
for tool in Xvfb xdotool import convert identify node; do
  command -v "$tool" > /dev/null || fail "$tool is missing; tools/setup.sh installs it"
done
mkdir -p "$out"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The game shrinks a window that would not fit into 95 % by 90 % of the
# monitor, so the screen is larger than the 1600 by 1000 window, which then
# shows the design canvas pixel for pixel. Canvas units are window pixels.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

save="$work/save.json"
# Starts the game on a fresh copy of village.json and waits for its window.
start_game() {
  cp "$here/village.json" "$save"
  "$game" "$save" > "$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Hollowmere$' 2> /dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || fail "the game opened no window: $(cat "$work/game.log")"
  sleep 2  # the first frames load the pictures
}
# Stops the game it started and waits until it has gone.
stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
}
start_game
"$geometry_tool" > "$work/geometry.json"

# The middle of the card of the named layout on the Jadestack picker.
layout_card() {
  node -e 'const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).Layouts.find((l) => l.Name === process.argv[2]);
    console.log(Math.round(l.Card[0] + l.Card[2] / 2), Math.round(l.Card[1] + l.Card[3] / 2));' "$work/geometry.json" "$1"
}

alive() { kill -0 "$game_pid" 2> /dev/null || fail "the game stopped: $(cat "$work/game.log")"; }

# A click at canvas point X Y, then a pause for the screen to answer.
click() {
  alive
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.08
  xdotool mouseup 1
  sleep "${3:-0.6}"
}

# Keys pressed one after the other (xdotool key names), then a pause.
press() {
  alive
  xdotool key --delay 120 "$@"
  sleep 0.6
}

# The mouse into the bottom right corner, where it lights up nothing.
park() {
  xdotool mousemove --window "$window" 1599 999
  sleep 0.4
}

# Waits until the game has written a board for the game KEY into the save file.
wait_for_board() {
  for _ in $(seq 50); do
    node -e 'process.exit(JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).Games?.[process.argv[2]] ? 0 : 1)' \
      "$save" "$1" 2> /dev/null && return 0
    sleep 0.2
  done
  fail "the game saved no $1 board"
}

shot() {
  alive
  import -window "$window" "$work/$1.png"
  [ "$(identify -format '%wx%h' "$work/$1.png")" = 1600x1000 ] || fail "$1: the window is not 1600 by 1000"
  convert "$work/$1.png" -resize 1200x -strip -define png:compression-level=9 "$out/$1.png"
  echo "screenshots: $out/$1.png"
}

# The village: the Games tab, the records and the settings, then a flower bed
# waiting for a plot.
park
shot village
click 1234 78       # Records
park
shot records
press Escape        # back to the village
click 1442 78       # Settings
park
shot settings
press Escape        # close the settings
click 1302 269      # the Amenities tab
click 1300 425      # the Flower bed card
park
shot village-building
press Escape        # stop placing
click 1122 269      # back to the Games tab

# Jadestack: the layout picker, then a fresh deal of the Classic, eight pairs
# taken, upper tiles first, and one tile left selected just after the last
# match, while its gain still rises.
click 1300 356 1.5
park
shot jadestack-picker
read -r x y < <(layout_card Classic)
click "$x" "$y" 1.2
wait_for_board jadestack
mapfile -t tiles < <(node "$here/moves.mjs" jadestack "$save" "$work/geometry.json" 8)
[ "${#tiles[@]}" -ge 3 ] || fail "no pairs to take on the Jadestack board"
for ((i = 0; i < ${#tiles[@]}; ++i)); do
  read -r x y <<< "${tiles[i]}"
  if ((i + 1 == ${#tiles[@]})); then click "$x" "$y" 0.2; else click "$x" "$y" 0.35; fi
done
shot jadestack
press Escape Escape  # put the tile down, then back to the village

# Quadrille: the rule choice, then Poker Hands with fourteen cards placed so
# that the full top row and left column pay.
click 1300 590 1.2
park
shot quadrille-choice
click 410 810 1.2    # Play Poker Hands
wait_for_board quadrille
mapfile -t places < <(node "$here/moves.mjs" quadrille "$save")
[ "${#places[@]}" -eq 14 ] || fail "no places worked out for the Quadrille deck"
for point in "${places[@]}"; do
  read -r x y <<< "$point"
  click "$x" "$y" 0.4
done
park
sleep 2.6            # the gains rising over the cards fade away
shot quadrille
press Escape

# Pairfinder: the menu with two players taking turns (from the save's
# remembered choices), then Mira finds a set and misses, Theo finds a set
# and turns one more card.
click 1300 473 1.2
park
shot pairfinder-menu
click 266 916 1.2    # Play
wait_for_board pairfinder
mapfile -t sets < <(node "$here/moves.mjs" pairfinder "$save")
[ "${#sets[@]}" -ge 5 ] || fail "the Pairfinder board holds fewer than five sets"
# A card by its place label ("B3"): the letter, then the number.
turn() {
  local label=${1,,}
  press "${label:0:1}" "${label:1}"
  sleep 0.4
}
read -r -a found_first <<< "${sets[1]}"
read -r -a miss_a <<< "${sets[2]}"
read -r -a found_second <<< "${sets[4]}"
read -r -a last <<< "${sets[3]}"
turn "${found_first[0]}"
turn "${found_first[1]}"
turn "${miss_a[0]}"
turn "${found_second[0]}"
press space          # turn the miss back; the turn passes
turn "${found_second[0]}"
turn "${found_second[1]}"
turn "${last[0]}"
park
shot pairfinder

# Three more Jadestack layouts, each a fresh board in a game started anew on
# the same village, so that every screen shows the same season.
for layout in "Moon Pond" "Misty Peak" "Old Bridge"; do
  stop_game
  start_game
  click 1300 356 1.5
  read -r x y < <(layout_card "$layout")
  click "$x" "$y" 1.2
  park
  name=${layout,,}
  shot "jadestack-${name// /-}"
done

echo "screenshots: done"
