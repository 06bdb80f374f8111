#!/usr/bin/env bash
# The real OpenAL Soft back end with a device that is missing at start and
# comes a moment later: OpenAL Soft's "wave" output is told to write into a
# folder that does not exist yet, so opening it fails; a second later the
# folder is made. The sounds started then must be heard in the file, soft and
# clean (check-recording.sh).
#   reliability/sound/check-late-device.sh build/test/bench/hollowmere_sound_start
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sox-measure.sh"
program=${1:?usage: check-late-device.sh HOLLOWMERE_SOUND_START}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = %s/later/played.wav\n' "$work" > "$work/alsoft.conf"
(sleep 1; mkdir "$work/later") &
ALSOFT_CONF="$work/alsoft.conf" "$program" --plays 20
wait
[ -s "$work/later/played.wav" ] || { echo "FAILED: nothing was written once the device was there"; exit 1; }
peak=$(peak_db "$work/later/played.wav")
at_most "$peak" -40 && { echo "FAILED: the device came, but what was played is silent (peak $peak dB)"; exit 1; }
"$here/check-recording.sh" "$work/later/played.wav"
