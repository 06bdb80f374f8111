#!/usr/bin/env bash
# Installs what is missing, builds Hollowmere with its tests and runs every test.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/tools/setup.sh"
jobs=$(nproc)

build="$repo/build/test"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLLOWMERE_WERROR=ON > /dev/null
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The desktop entry, the metadata and the Debian package, installed and started.
bash "$repo/tools/check-package.sh" "$build"
