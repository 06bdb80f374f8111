# Shared by the checks that play the game in a real window and measure what
# it plays (sox-measure.sh comes with it). Sourced, not run: the caller keeps
# its background processes in the array pids, and its scratch folder in work.
source "$(dirname "${BASH_SOURCE[0]}")/sox-measure.sh"

# Starts an X server of its own (Xvfb) large enough for the game's 1600 by
# 1000 window, and points DISPLAY at it.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAILED: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}

# Waits for the game's window (into window), then for its first pictures;
# LOG is the game's output, shown when no window comes.
wait_for_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Hollowmere$' 2> /dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "FAILED: the game opened no window: $(cat "$1")"; exit 1; }
  sleep 2
}
