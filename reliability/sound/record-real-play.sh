#!/usr/bin/env bash
# Records the real game through OpenAL Soft's "wave" output while
# tools/screenshots/take.sh plays it like a person in a real window (Xvfb,
# xdotool: Jadestack, Quadrille and Pairfinder, about a minute), then measures
# the recording with check-recording.sh. Needs no sound card.
#   reliability/sound/record-real-play.sh [HOLLOWMERE [RECORDING.wav]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
game=${1:-$repo/build/test/app/hollowmere}
recording=${2:-$PWD/real-play.wav}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$recording" > "$work/alsoft.conf"
# ALSOFT_DRIVERS=wave as well: OpenAL Soft 1.19's file writer cannot pause, and the game then keeps it running.
ALSOFT_DRIVERS=wave ALSOFT_CONF="$work/alsoft.conf" bash "$repo/tools/screenshots/take.sh" "$game" "$work/shots" > /dev/null
"$here/check-recording.sh" "$recording"
