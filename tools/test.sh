#!/usr/bin/env bash
# Installs what is missing, builds Hollowmere with its tests and runs every test.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/tools/setup.sh"
jobs=$(nproc)

build="$repo/build/test"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLOWMERE_WERROR=ON > /dev/null
cmake --build "$build" -j "$jobs"
# Tests without a time limit of their own (the packaging and asset checks) get ten minutes.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600

# The desktop entry, the metadata and the Debian package, installed and started.
bash "$repo/tools/check-package.sh" "$build"

# The benchmarks, briefly, without their budgets (bash bench/run.sh checks those): every screen,
# save and deal runs, the start-up, game-visit and idle harnesses run once in a real window, and
# a few sounds start through OpenAL Soft.
"$build/bench/hollowmere_bench" --frames=20 --benchmark_min_time=0.01 > "$build/bench-brief.txt" \
  || { cat "$build/bench-brief.txt"; exit 1; }
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/hollowmere_startup" --runs=1 > /dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/hollowmere_visits" --passes=1 > /dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/hollowmere_layer_scenes" --frames=3 > /dev/null
xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bench/hollowmere_moving" --frames=3 > /dev/null
xvfb-run -a -s "-screen 0 1920x1200x24" "$build/bench/hollowmere_idle" --seconds=1 > /dev/null
"$build/bench/hollowmere_sound_start" --plays 20 > /dev/null
echo "Benchmarks ran briefly: $(grep -c '^HeadlessBatching/\|^Save/\|^Deal/' "$build/bench-brief.txt") runs"

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in its own
# build: any memory fault, leak or undefined behaviour fails the test that met it. Warnings are
# the main build's concern (-Werror there); sanitizer code generation adds false alarms of its own.
sanitize="$repo/build/sanitize"
sanitize_flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$repo" -B "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DHOLLOWMERE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize_flags" -DCMAKE_C_FLAGS="$sanitize_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build "$sanitize" -j "$jobs"
export UBSAN_OPTIONS=print_stacktrace=1
LSAN_OPTIONS=suppressions="$repo/tools/lsan-suppressions.txt" ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
  ctest --test-dir "$sanitize" --output-on-failure -j "$jobs" -LE window --timeout 600
# Mesa's software OpenGL keeps a few allocations past exit from a module it has unloaded, which
# LeakSanitizer reports without a name to suppress; real-window tests run without leak checks.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$sanitize" --output-on-failure -L window --timeout 600

# Every fuzz target for a minute, side by side (about a minute in all): fails on any crash, leak, hang,
# sanitizer report or broken round-trip property. Longer: bash reliability/fuzz.sh 3600
bash "$repo/reliability/fuzz.sh" 60
