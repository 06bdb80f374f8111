#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and runs each one for a bounded time, starting from the committed seed corpus.
#   bash reliability/fuzz.sh [seconds per target, default 60] [target ...]
# Fails on any crash, leak, hang (10 s per input), sanitizer report or broken property; the input
# that did it is kept in build/fuzz/artifacts/. Inputs found on the way collect in
# build/fuzz/runs/<target>/corpus and are reused by the next run.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_save_file fuzz_save_store fuzz_memory_round fuzz_memory_setup fuzz_card_save fuzz_mahjong_save fuzz_png)
fi

build="$repo/build/fuzz"
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DHOLLOWMERE_FUZZ=ON -DHOLLOWMERE_TESTS=OFF -DHOLLOWMERE_BENCHMARKS=OFF \
  -DHOLLOWMERE_FOLDERS="platform;village;assets;jadestack/core;pairfinder/core;quadrille/core" > /dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" > "$build/build.log" 2>&1 || {
  cat "$build/build.log"; exit 1; }

mkdir -p "$build/artifacts"
# One target's run; its log is build/fuzz/runs/<target>/log.
fuzz_one() {
  local target=$1 run="$build/runs/$1" dict=()
  mkdir -p "$run/corpus"
  # The board and save readers read JSON; the PNG decoder does not.
  [ "$target" = fuzz_png ] || dict=(-dict="$repo/reliability/fuzz/json.dict")
  # Leaks are checked after every input; UBSan stops at its first report.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/reliability/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=16384 "${dict[@]}" -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" \
      "$run/corpus" "$repo/reliability/corpus/${target#fuzz_}" > "$run/log" 2>&1 \
    && ! grep -q 'runtime error:\|ERROR: .*Sanitizer' "$run/log"
}

# The targets run side by side, so the wall time is about the given seconds whatever their number.
declare -A pids
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  pids[$target]=$!
done
passed=0 failed=0
for target in "${targets[@]}"; do
  log="$build/runs/$target/log"
  if wait "${pids[$target]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} inputs in ${seconds} s, no fault"
    passed=$((passed + 1))
  else
    echo "$target: FAILED, the end of its log follows"
    tail -n 60 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
