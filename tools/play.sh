#!/usr/bin/env bash
# Installs what is missing, builds Hollowmere (Release) and starts it.
# Any arguments are passed to the game (the first one is a save file path).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/tools/setup.sh"
build="$repo/build/release"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DHOLLOWMERE_TESTS=OFF > /dev/null
cmake --build "$build" --target hollowmere -j "$(nproc)"
exec "$build/app/hollowmere" "$@"
