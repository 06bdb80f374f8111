#!/usr/bin/env bash
# Plays the real game in a real window (Xvfb, xdotool) through OpenAL Soft's
# "wave" output and checks, from the recording alone, what a player hears:
# the volume's steps (Off silent, each step 5 dB above the last), the cues of
# opening a game from its house, choosing a building's card, a dialog's button
# chosen with Enter, the H key's hint and the S key's shuffle, the variety of
# the tiles' and cards' ticks, one news sound (not three) when the last pair
# clears a board, and no cut when "Save and quit" ends the game. sounds-in.mjs
# names each sound in the recording; the list must be the one expected here.
#   reliability/sound/record-session.sh [HOLLOWMERE [RECORDING.wav]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/real-window.sh"
game=${1:-$repo/build/cc/app/hollowmere}
recording=${2:-$PWD/session.wav}
sounds="$(dirname "$game")/../assets/baked/Sounds"
geometry_tool="$(dirname "$game")/../jadestack/screens/jadestack-board-geometry"
for tool in Xvfb xdotool node sox; do
  command -v "$tool" > /dev/null || { echo "record-session: $tool is missing"; exit 2; }
done
[ -d "$sounds" ] && [ -x "$geometry_tool" ] || { echo "record-session: $game has no baked sounds or geometry tool"; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

start_xvfb

save="$work/save.json"
# Starts the game recording into FILE, through a mono float output at the
# sounds' own rate so that each sound is in the file sample for sample. The
# file writer cannot pause (ALSOFT_DRIVERS tells the game so).
start_game() {
  printf '[general]\ndrivers = wave\nfrequency = 44100\nchannels = mono\nsample-type = float32\n' > "$work/alsoft.conf"
  printf 'dither = false\noutput-limiter = false\n[wave]\nfile = %s\n' "$1" >> "$work/alsoft.conf"
  ALSOFT_DRIVERS=wave ALSOFT_CONF="$work/alsoft.conf" "$game" "$save" > "$work/game.log" 2>&1 &
  game_pid=$!
  pids+=("$game_pid")
  wait_for_window "$work/game.log"
}
click() {
  kill -0 "$game_pid" 2> /dev/null || fail "the game stopped: $(cat "$work/game.log")"
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-1}"
}
press() {
  kill -0 "$game_pid" 2> /dev/null || fail "the game stopped: $(cat "$work/game.log")"
  xdotool key "$1"
  sleep "${2:-1}"
}
# What the recording must hold, in order: a cue and its gain in dB (the
# loudest step is 0.6, -4.4 dB; each step below 5 dB softer), or "varied" for
# a touch whose pitch and gain change at each play.
expected=()
expect() { expected+=("$*"); }

# A Classic board, dealt by the game and left with four pairs of one kind.
cp "$repo/tools/screenshots/village.json" "$save"
start_game "$work/deal.wav"
click 1300 356 1.5 # Jadestack's Play: the layout picker
"$geometry_tool" > "$work/geometry.json"
read -r x y < <(node -e 'const l = JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).Layouts.find((l) => l.Name === "Classic");
  console.log(Math.round(l.Card[0] + l.Card[2] / 2), Math.round(l.Card[1] + l.Card[3] / 2));' "$work/geometry.json")
click "$x" "$y" 2
kill "$game_pid"
wait "$game_pid" 2> /dev/null || true
mapfile -t tiles < <(node "$here/keep-pairs.mjs" "$save" "$work/geometry.json" 4)

start_game "$recording"
# The volume from the loudest through Off and up again, then the settings
# closed and opened again, and closed with Enter.
click 1442 78 && expect ButtonChosen -4.4
click 503 698 && expect nothing # Off
click 503 698 && expect ButtonChosen -19.4
click 503 698 && expect ButtonChosen -14.4
click 503 698 && expect ButtonChosen -9.4
click 503 698 && expect ButtonChosen -4.4
press Escape
click 1442 78 && expect ButtonChosen -4.4
press Return && expect ButtonChosen -4.4
# A building's card; Quadrille opened from its house, and six cards placed
# so that no line is full.
click 1302 269 && expect ButtonChosen -4.4 # the Amenities tab
click 1300 425 && expect ButtonChosen -4.4 # the Flower bed's card
press Escape
click 1122 269 && expect ButtonChosen -4.4 # the Games tab
click 835 351 1.5 && expect ButtonChosen -4.4
click 410 810 1.5 && expect ButtonChosen -4.4 # Play Poker Hands
for place in "0 0" "0 1" "1 0" "1 1" "2 0" "2 1"; do
  read -r row column <<< "$place"
  click $((50 + column * 143 + 67)) $((266 + row * 120 + 56)) && expect CardPlaced varied
done
press Escape
# Jadestack from its house: a hint, a shuffle, and the four pairs taken.
click 207 345 1.5 && expect ButtonChosen -4.4
press h && expect Hint -4.4
press s && expect Shuffle -4.4
for ((i = 0; i < ${#tiles[@]}; i += 2)); do
  read -r x y <<< "${tiles[i]}"
  click "$x" "$y" && expect TileSelected varied
  read -r x y <<< "${tiles[i + 1]}"
  if ((i + 2 < ${#tiles[@]})); then
    click "$x" "$y" 2 && expect "PairTaken$((i / 2 + 1))" -4.4
  else
    click "$x" "$y" 3 && expect BoardCleared -4.4 # not the pair and the season's end as well
  fi
done
press Return && expect ButtonChosen -4.4 # Visit the village
# Save and quit, while its own tick still sounds.
click 1442 78 && expect ButtonChosen -4.4
click 1096 608 0 && expect ButtonChosen end
for _ in $(seq 50); do kill -0 "$game_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2> /dev/null && fail "Save and quit did not end the game"
[ -s "$recording" ] || fail "nothing was recorded"

node "$here/sounds-in.mjs" "$recording" "$sounds" > "$work/heard.txt"
printf '%s\n' "${expected[@]}" | grep -v '^nothing' > "$work/expected.txt"
tail=$(peak_db "$recording" reverse trim 0 0.005)
click=$(click_db "$recording")
length=$(soxi -D "$recording" 2> /dev/null)
# Each sound heard beside the one expected: the same cue, at its gain and
# pitch; a varied touch within 20 cents and 1.5 dB of its note and level, and
# never twice the same; the sound cut by the end of the game faded, not cut.
awk -v tail="$tail" -v click="$click" -v total="$length" '
  function bad(what) { printf "FAILED at %.2f s: %s\n", $1, what; failed = 1 }
  function abs(x) { return x < 0 ? -x : x }
  FNR == NR { wants[++wanted] = $1; levels[wanted] = $2; next }
  {
    start = $1; cue = $2; gain = $3; cents = $4; left = $5; best = $6; want = wants[FNR]; level = levels[FNR]
    pieces = FNR
    if (level == "end") {
      if (best != want) bad("the last sound is " best ", not " want)
      printf "%8.2f s  %-13s the end of the game, %.0f ms after it began\n", start, best, 1000 * (total - start)
      next
    }
    printf "%8.2f s  %-13s %7.2f dB %7.2f cents  (left %s dB)\n", start, cue, gain, cents, left
    if (lost) next
    if (cue != want) { bad("heard " cue ", expected " want "; what follows is not compared"); lost = 1; next }
    if (level == "varied") {
      if (abs(gain + 4.44) > 1.55 || abs(cents) > 20.5) bad(cue " beyond its variety")
      if (cue in last && abs(cents - lastCents[cue]) < 0.5 && abs(gain - lastGain[cue]) < 0.05)
        bad(cue " the same as the one before")
      last[cue]; lastCents[cue] = cents; lastGain[cue] = gain
    } else if (abs(gain - level) > 0.1 || abs(cents) > 0.5) {
      bad(cue " at " gain " dB and " cents " cents, expected " level " dB")
    }
  }
  END {
    if (pieces != wanted) { printf "FAILED: %d sounds heard, %d expected\n", pieces, wanted; failed = 1 }
    printf "the end: last 5 ms %s dB; clicks anywhere %s dB\n", tail, click
    if ((tail == "-inf" ? -1000 : tail) > -50) { print "FAILED: the recording ends while a sound is loud"; failed = 1 }
    if ((click == "-inf" ? -1000 : click) > -50) { print "FAILED: the recording clicks"; failed = 1 }
    if (!failed) print "ok: every sound as expected"
    exit failed
  }' "$work/expected.txt" "$work/heard.txt"
