#!/usr/bin/env bash
# The real OpenAL Soft back end closed while a sound still sounds: the voice
# fades out before the device closes, so that the recording through OpenAL
# Soft's "wave" output ends in silence and holds no click.
#   reliability/sound/check-quit-fade.sh build/test/bench/hollowmere_sound_start
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sox-measure.sh"
program=${1:?usage: check-quit-fade.sh HOLLOWMERE_SOUND_START}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '[general]\ndrivers = wave\n[wave]\nfile = %s/played.wav\n' "$work" > "$work/alsoft.conf"
ALSOFT_CONF="$work/alsoft.conf" "$program" --plays 1 --quit-sounding
[ -s "$work/played.wav" ] || { echo "FAILED: nothing was written"; exit 1; }
peak=$(peak_db "$work/played.wav")
at_most "$peak" -40 && { echo "FAILED: the sound was not heard before the end (peak $peak dB)"; exit 1; }
# The last 5 ms, and clicks anywhere (a voice cut off at the close shows as one).
tail=$(peak_db "$work/played.wav" reverse trim 0 0.005)
click=$(click_db "$work/played.wav")
printf 'quit while sounding: peak %s dB, last 5 ms %s dB, click %s dB\n' "$peak" "$tail" "$click"
status=0
at_most "$tail" -50 || { echo "FAILED: the recording ends while the sound is still loud"; status=1; }
at_most "$click" -50 || { echo "FAILED: the close clicks"; status=1; }
[ "$status" -eq 0 ] && echo "ok: faded out before the close"
exit "$status"
