#!/usr/bin/env bash
# The real OpenAL Soft back end with a device that is missing at start and
# comes a moment later: OpenAL Soft's "wave" output is told to write into a
# folder that does not exist yet, so opening it fails; a second later the
# folder is made. The sounds started then must be heard in the file, soft and
# clean (check-recording.sh).
#   reliability/sound/check-late-device.sh build/test/bench/hollowmere_sound_start
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/openal-wave.sh"
program=${1:?usage: check-late-device.sh HOLLOWMERE_SOUND_START}
(sleep 1; mkdir "$work/later") &
play_into "$work/later/played.wav" "$program" --plays 20
wait
require_heard "$work/later/played.wav" "once the device was there"
"$here/check-recording.sh" "$work/later/played.wav"
