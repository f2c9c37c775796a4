#!/usr/bin/env bash
# Draws the playback page's pictures of the default skin with ImageMagick: the transport buttons of
# the playback toolbar (normal, pressed and disabled looks, and the speed looks of Slow and Fast) and
# the arrows of the page's fold-away panels. Run once after changing it; the PNG files are kept in
# the repository.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p icons buttons
FONT=DejaVu-Sans-Bold
OPT=(-strip -define png:compression-level=9)

# button <file> <disc colour> <mark colour> <draw commands for the mark> [label]
button() {
  local file=$1 disc=$2 mark=$3 draw=$4 label=${5:-}
  local args=(-size 48x48 xc:none -fill "$disc" -stroke '#1b2330' -strokewidth 1 -draw 'circle 24,24 24,2'
              -fill "$mark" -stroke none -draw "$draw")
  if [ -n "$label" ]; then
    args+=(-fill '#ffd24a' -font $FONT -pointsize 11 -gravity south -annotate +0+5 "$label")
  fi
  convert "${args[@]}" "${OPT[@]}" "buttons/$file"
}

NORMAL='#3b4556'
PRESS='#2c7fd0'
DISABLED='#5b606a'
MARK=white
MARK_DIS='#9aa0a8'

# <name> <mark drawing>
marks=(
  "Slow|polygon 26,14 26,34 14,24 polygon 36,14 36,34 24,24"
  "Fast|polygon 12,14 12,34 24,24 polygon 22,14 22,34 34,24"
  "PreFrame|rectangle 13,14 16,34 polygon 35,14 35,34 19,24"
  "NextFrame|rectangle 32,14 35,34 polygon 13,14 13,34 29,24"
  "Stop|rectangle 15,15 33,33"
  "Play|polygon 17,12 17,36 36,24"
  "Pause|rectangle 15,13 21,35 rectangle 27,13 33,35"
)
for entry in "${marks[@]}"; do
  name=${entry%%|*}
  draw=${entry#*|}
  button "${name}Normal.png" "$NORMAL" "$MARK" "$draw"
  button "${name}Press.png" "$PRESS" "$MARK" "$draw"
  button "${name}Disabled.png" "$DISABLED" "$MARK_DIS" "$draw"
done

# Speed looks: the arrows of Slow or Fast with the factor written under them.
slow=${marks[0]#*|}
fast=${marks[1]#*|}
for f in "1_2X:1/2" "1_4X:1/4" "1_8X:1/8"; do
  button "Slow_${f%%:*}_Normal.png" "$NORMAL" "$MARK" "$slow" "${f#*:}"
  button "Slow_${f%%:*}_Press.png" "$PRESS" "$MARK" "$slow" "${f#*:}"
done
for f in 2X 4X 8X; do
  button "Fast_${f}_Normal.png" "$NORMAL" "$MARK" "$fast" "x${f%X}"
  button "Fast_${f}_Press.png" "$PRESS" "$MARK" "$fast" "x${f%X}"
done

# Open File: a folder.
convert -size 48x48 xc:none -fill "$NORMAL" -stroke '#1b2330' -strokewidth 1 -draw 'circle 24,24 24,2' \
  -fill '#e0b040' -stroke none -draw 'polygon 12,16 20,16 23,19 36,19 36,33 12,33' "${OPT[@]}" buttons/OpenFile.png

# Fold-away arrows of the side and record panels: long thin strips with a small arrow in the middle.
strip() {
  convert -size "$2" xc:'#2a3240' -fill '#c8d0dc' -stroke none -draw "$3" "${OPT[@]}" "icons/$1"
}
strip PanelLeftArrow.png 9x192 'polygon 7,90 7,102 2,96'
strip PanelRightArrow.png 9x192 'polygon 2,90 2,102 7,96'
strip PanelUpArrow.png 192x9 'polygon 90,7 102,7 96,2'
strip PanelDownArrow.png 192x9 'polygon 90,2 102,2 96,7'
