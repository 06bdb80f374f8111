#!/usr/bin/env bash
# Builds the benchmarks and checks every budget (docs/performance.md):
# frames of every screen, saving and dealing through the headless back end,
# then start-up, opening the games, memory, drawing and still screens in a
# real window under Xvfb (about ten minutes, five of them random play), and
# the cost of starting a sound through OpenAL Soft.
# Exits non-zero when a budget is broken; extra arguments go to the benchmark
# program (for example --benchmark_filter=HeadlessBatching/Village). Needs what
# tools/setup.sh installs (tools/test.sh runs it first).
#   bash bench/run.sh
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build/bench"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLOWMERE_TESTS=OFF -DHOLLOWMERE_BENCHMARKS=ON > /dev/null
cmake --build "$build" -j "${JOBS:-4}" --target hollowmere_bench hollowmere_startup hollowmere_visits hollowmere_sound_start
# Drawing in a real window: the layer's own scenes and every screen while something moves.
cmake --build "$build" -j "${JOBS:-4}" --target hollowmere_layer_scenes hollowmere_moving
display=(xvfb-run -a -s "-screen 0 1920x1080x24")

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
"$build/bench/hollowmere_bench" --check-budgets "$@" || status=1
"${display[@]}" "$build/bench/hollowmere_startup" --check-budgets || status=1
# Memory: the visits, further rounds of them and five minutes of random play in one process.
"${display[@]}" "$build/bench/hollowmere_visits" --check-budgets --passes=8 --random-play=300 || status=1
# Drawing: the layer's scenes (every frame changing no dearer than drawn whole
# with the recording switched off) and the moving frames of every screen, at
# 1280 x 800 beside GNOME Mahjongg where installed and again at 3840 x 2160
# (on a screen that large).
"${display[@]}" "$build/bench/hollowmere_layer_scenes" --check-budgets || status=1
xvfb-run -a -s "-screen 0 3840x2160x24" "$build/bench/hollowmere_moving" --check-budgets --large=3840x2160 || status=1
"$build/bench/hollowmere_sound_start" --check-budgets || status=1

# Still screens in a real window (frames on demand): its own target, and a
# screen on which the 1600 x 1000 window fits unshrunk.
cmake --build "$build" -j "${JOBS:-4}" --target hollowmere_idle
xvfb-run -a -s "-screen 0 1920x1200x24" "$build/bench/hollowmere_idle" --check-budgets || status=1

if [ "$status" -eq 0 ]; then echo "Every budget holds."; else echo "A budget is broken (see BROKEN above)."; fi
exit "$status"
