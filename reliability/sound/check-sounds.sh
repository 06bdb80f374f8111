#!/usr/bin/env bash
# Measures every baked sound with sox: none lasts more than 2 s, none peaks
# above -6 dB of full scale, each starts and ends in silence (its first and
# last ten samples below -50 dB) and none has a click (see sox-measure.sh).
# Prints one line per sound; exits non-zero when any sound fails.
#   reliability/sound/check-sounds.sh build/test/assets/baked/Sounds
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sox-measure.sh"
folder=${1:?usage: check-sounds.sh FOLDER_OF_WAV_FILES}

failed=0 count=0
for file in "$folder"/*.wav; do
  [ -e "$file" ] || { echo "no WAV files in $folder"; exit 1; }
  count=$((count + 1))
  seconds=$(soxi -D "$file")
  peak=$(peak_db "$file")
  start=$(peak_db "$file" trim 0 10s)
  end=$(peak_db "$file" reverse trim 0 10s)
  click=$(click_db "$file")
  problems=()
  awk -v s="$seconds" 'BEGIN { exit !(s <= 2) }' || problems+=("longer than 2 s")
  at_most "$peak" -6 || problems+=("peaks above -6 dB")
  at_most "$start" -50 || problems+=("starts with a jump")
  at_most "$end" -50 || problems+=("ends with a jump")
  at_most "$click" -50 || problems+=("clicks")
  verdict=ok
  if [ ${#problems[@]} -gt 0 ]; then verdict="FAILED: ${problems[*]}"; failed=1; fi
  printf '%-22s %5.2f s  peak %7s dB  start %7s dB  end %7s dB  click %7s dB  %s\n' \
    "$(basename "$file")" "$seconds" "$peak" "$start" "$end" "$click" "$verdict"
done
echo "$count sounds measured"
exit "$failed"
