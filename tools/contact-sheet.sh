#!/usr/bin/env bash
# Renders one PNG showing every packaged picture on a neutral background,
# each labelled with its asset path, in the order of assets/pictures.tsv.
# A picture that has not been baked shows as an empty tile labelled "missing".
#
# tools/contact-sheet.sh [BAKED_DIR] [OUT.png]
#   BAKED_DIR: the bake's output folder (default build/assets/assets/baked)
#   OUT.png:   where to write the sheet (default BAKED_DIR/../contact-sheet.png)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
baked="${1:-$root/build/assets/assets/baked}"
out="${2:-$baked/../contact-sheet.png}"
font="$root/node_modules/@expo-google-fonts/atkinson-hyperlegible/400Regular/AtkinsonHyperlegible_400Regular.ttf"
tile=220

command -v montage >/dev/null || { echo "contact-sheet: ImageMagick's montage is not installed" >&2; exit 1; }
[[ -d "$baked" ]] || { echo "contact-sheet: no baked pictures in $baked; build the assets first" >&2; exit 1; }

args=()
missing=0
while IFS=$'\t' read -r path _source _width _height _ground; do
  [[ -z "$path" || "$path" == \#* || "$path" == path ]] && continue
  if [[ -f "$baked/$path" ]]; then
    args+=(-label "${path#Images/}" "$baked/$path")
  else
    args+=(-label "${path#Images/} (missing)" "xc:#b0b0b0")
    missing=$((missing + 1))
  fi
done < "$root/assets/pictures.tsv"

montage -background '#9a9a9a' -fill '#1c1c1c' -font "$font" -pointsize 15 \
  "${args[@]}" -geometry "${tile}x${tile}>+10+8" -tile 10x "$out"
echo "contact-sheet: wrote $out ($((${#args[@]} / 3)) pictures, $missing missing)"
