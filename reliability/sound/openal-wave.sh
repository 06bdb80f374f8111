# Shared by the checks that record the real OpenAL Soft back end through its
# "wave" output. Sourced, not run: it brings sox-measure.sh's measures, and
# makes the scratch folder work, removed when the check ends.
source "$(dirname "${BASH_SOURCE[0]}")/sox-measure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes DIR/alsoft.conf, which sends OpenAL Soft's output into the file FILE;
# any further arguments are more lines of its [general] section.
wave_config() {
  local dir=$1 file=$2
  shift 2
  { printf '[general]\ndrivers = wave\n'; printf '%s\n' "$@"; printf '[wave]\nfile = %s\n' "$file"; } > "$dir/alsoft.conf"
}

# Runs a program (and its arguments) with OpenAL Soft's output sent into FILE.
play_into() {
  local file=$1
  shift
  wave_config "$work" "$file"
  ALSOFT_CONF="$work/alsoft.conf" "$@"
}

# Fails the check unless FILE was written and holds a sound above -40 dB;
# WHEN says when it should have been heard ("once the device was there").
require_heard() {
  local file=$1 when=$2 peak
  [ -s "$file" ] || { echo "FAILED: nothing was written $when"; exit 1; }
  peak=$(peak_db "$file")
  at_most "$peak" -40 && { echo "FAILED: nothing was heard $when (peak $peak dB)"; exit 1; }
  return 0
}
