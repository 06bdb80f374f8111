#!/usr/bin/env bash
# A real sound device lost and found while the player keeps clicking: the game
# plays in a real window (Xvfb) through OpenAL Soft's PulseAudio output into a
# user PulseAudio server with a null sink, whose monitor parec records. While
# xdotool clicks a tab every 0.4 s, the server is killed, stays away for a few
# seconds and is started again; the game's first sound recorded from the new
# server must come within 3 s of the server answering again.
#   reliability/sound/check-device-return.sh [HOLLOWMERE]
# AWAY_SECONDS (default 5) sets how long the server stays away, PLAYED_SECONDS
# (default 35) how long the device plays before it goes: past the 30 s after
# which the game trusts a device, or, below it, a device lost soon after it
# opened, which is looked for early once.
# Needs pulseaudio and pulseaudio-utils (pulseaudio, pactl, parec), Xvfb,
# xdotool and sox; not run by ctest, since it starts a sound server.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/real-window.sh"
game=${1:-$repo/build/cc/app/hollowmere}
away=${AWAY_SECONDS:-5}
played=${PLAYED_SECONDS:-35}
for tool in pulseaudio pactl parec Xvfb xdotool sox; do
  command -v "$tool" > /dev/null || { echo "check-device-return: $tool is missing"; exit 2; }
done

work=$(mktemp -d)
pids=()
server_pid=""
cleanup() {
  for pid in "${pids[@]}" $server_pid; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
now() { date +%s.%N; }
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# The server lives in this folder only; the client library must not start one
# of its own when the game finds it gone.
mkdir -p "$work/run"
export XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run" PULSE_SERVER="unix:$work/run/native"
printf 'autospawn = no\n' > "$work/client.conf"
export PULSE_CLIENTCONFIG="$work/client.conf"

# Starts the server and, once it answers, records its sink's monitor into FILE.
start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=stderr \
    -L "module-null-sink sink_name=speakers rate=44100" -L "module-native-protocol-unix auth-anonymous=1" \
    >> "$work/pulse.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do pactl info > /dev/null 2>&1 && break; sleep 0.05; done
  pactl info > /dev/null 2>&1 || { echo "FAILED: the sound server did not start: $(cat "$work/pulse.log")"; exit 1; }
  up_at=$(now)
  parec -d speakers.monitor --format=s16le --rate=44100 --channels=1 --file-format=wav "$1" &
  recorder_pid=$!
  pids+=("$recorder_pid")
}
stop_recorder() {
  kill -INT "$recorder_pid" 2> /dev/null || true
  wait "$recorder_pid" 2> /dev/null || true
}
# When a recording first holds a sound (above -50 dB), in seconds from its start.
first_sound() {
  local total rest
  total=$(soxi -D "$1")
  rest=$(sox "$1" -n silence 1 1s -50d stats 2>&1 | awk '/^Length s/ { print $3 }')
  awk -v t="$total" -v r="${rest:-0}" 'BEGIN { if (r + 0 == 0) print "none"; else printf "%.3f", (t > r ? t - r : 0) }'
}

start_xvfb

start_server "$work/before.wav"
cp "$repo/tools/screenshots/village.json" "$work/save.json"
ALSOFT_DRIVERS=pulse ALSOFT_LOGLEVEL=2 "$game" "$work/save.json" > "$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_for_window "$work/game.log"

# The player: the Amenities and Games tabs in turn, each click a button's tick.
(
  while kill -0 "$game_pid" 2> /dev/null; do
    for x in 1302 1122; do
      xdotool mousemove --window "$window" "$x" 269 click 1 2> /dev/null || exit 0
      sleep 0.4
    done
  done
) &
pids+=($!)

sleep "$played"
stop_recorder
{
  kill -KILL "$server_pid"
  wait "$server_pid"
} 2> /dev/null || true
lost_at=$(now)
sleep "$away"
start_server "$work/after.wav"
back_at=$up_at
sleep 6
stop_recorder
kill -0 "$game_pid" 2> /dev/null || { echo "FAILED: the game stopped: $(cat "$work/game.log")"; exit 1; }

before=$(peak_db "$work/before.wav")
heard=$(first_sound "$work/after.wav")
printf 'device lost for %s s; before the loss the game peaked at %s dB; ' "$(seconds_between "$lost_at" "$back_at")" "$before"
status=0
at_most "$before" -40 && { echo; echo "FAILED: nothing was heard before the loss"; exit 1; }
if [ "$heard" = none ]; then
  echo "after it nothing was heard in 6 s"
  status=1
else
  # The recording starts when parec does, maybe in the middle of a sound: no click is measured.
  printf 'heard again %s s after the server came back, peak %s dB\n' "$heard" "$(peak_db "$work/after.wav")"
  awk -v s="$heard" 'BEGIN { exit !(s <= 3) }' || { echo "FAILED: later than 3 s"; status=1; }
fi
grep -i -m 1 "disconnect\|failure" "$work/game.log" | sed 's/^/OpenAL Soft said: /' || true
[ "$status" -eq 0 ] && echo "ok: the device was found again while the player played"
exit "$status"
