#!/usr/bin/env bash
# Measures a recording of play with sox: the mix of every sound played stays
# below full scale (peak at most -1 dB) and holds no click (see
# sox-measure.sh), however the sounds overlapped.
#   reliability/sound/check-recording.sh recording.wav
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sox-measure.sh"
file=${1:?usage: check-recording.sh RECORDING.wav}

seconds=$(soxi -D "$file" 2>/dev/null)
peak=$(peak_db "$file")
rms=$(sox "$file" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
click=$(click_db "$file")
printf '%s: %.1f s, peak %s dB, RMS %s dB, click %s dB\n' "$(basename "$file")" "$seconds" "$peak" "$rms" "$click"
status=0
at_most "$peak" -1 || { echo "FAILED: the mix reaches full scale"; status=1; }
at_most "$click" -50 || { echo "FAILED: the mix clicks"; status=1; }
[ "$status" -eq 0 ] && echo "ok: soft and clean"
exit "$status"
