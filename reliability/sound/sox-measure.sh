# Shared by the sound checks: measures with sox. Sourced, not run.

# The peak level in dB of full scale of a file, after the sox effects given.
peak_db() {
  local file=$1
  shift
  sox "$file" -n "$@" stats 2>&1 | awk '/^Pk lev dB/ { print $4 }'
}

# A click is a jump of the wave: it spreads over every frequency, while the
# game's voice has nothing above about 6 kHz. So the peak that is left above
# 12 kHz (a steep high-pass, with silence around the file so that a sound cut
# off at its end shows too) is the size of the worst click.
click_db() {
  peak_db "$1" pad 0.05 0.05 highpass 12000 highpass 12000
}

# Whether the level a (dB, possibly -inf) is at most b.
at_most() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !((a == "-inf" ? -1000 : a) <= b) }'
}
