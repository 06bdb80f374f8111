#!/usr/bin/env bash
# The real OpenAL Soft back end closed while a sound still sounds: the voice
# fades out before the device closes, so that the recording through OpenAL
# Soft's "wave" output ends in silence and holds no click.
#   reliability/sound/check-quit-fade.sh build/test/bench/hollowmere_sound_start
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/openal-wave.sh"
program=${1:?usage: check-quit-fade.sh HOLLOWMERE_SOUND_START}
play_into "$work/played.wav" "$program" --plays 1 --quit-sounding
require_heard "$work/played.wav" "before the end"
peak=$(peak_db "$work/played.wav")
# The last 5 ms, and clicks anywhere (a voice cut off at the close shows as one).
tail=$(peak_db "$work/played.wav" reverse trim 0 0.005)
click=$(click_db "$work/played.wav")
printf 'quit while sounding: peak %s dB, last 5 ms %s dB, click %s dB\n' "$peak" "$tail" "$click"
status=0
at_most "$tail" -50 || { echo "FAILED: the recording ends while the sound is still loud"; status=1; }
at_most "$click" -50 || { echo "FAILED: the close clicks"; status=1; }
[ "$status" -eq 0 ] && echo "ok: faded out before the close"
exit "$status"
