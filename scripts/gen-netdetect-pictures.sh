#!/usr/bin/env bash
# Draws the selector pictures of the network diagnostics dialog into the default skin with
# ImageMagick: the lost-connection log (a broken link), the remote ping (a globe with an arrow) and
# the traffic page (a rising curve), each plain (grey) and hovered or checked (blue). Run once after
# changing it; the PNG files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p buttons
OPT=(-strip -define png:compression-level=9)

# picture <file> <colour> <draw commands...>: an 80x80 picture on a transparent field.
picture() {
  local file=$1 colour=$2; shift 2
  convert -size 80x80 xc:none -stroke "$colour" -strokewidth 5 -fill none "$@" "${OPT[@]}" "buttons/$file"
}

for state in "" _hover; do
  if [ -z "$state" ]; then c='#6c7a89'; else c='#4d5aff'; fi
  picture "NetLostInfo$state.png" "$c" \
    -draw 'roundrectangle 8,28 36,52 10,10' -draw 'roundrectangle 44,28 72,52 10,10' \
    -draw 'line 36,18 44,8' -draw 'line 40,62 40,74' -draw 'line 46,60 54,70'
  picture "RemoteNet$state.png" "$c" \
    -draw 'circle 36,40 36,12' -draw 'ellipse 36,40 12,28 0,360' -draw 'line 8,40 64,40' \
    -draw 'line 52,66 74,66' -draw 'polyline 66,58 74,66 66,74'
  picture "NetTraffic$state.png" "$c" \
    -draw 'polyline 8,8 8,72 74,72' -draw 'polyline 14,60 28,44 40,52 54,26 70,18'
done

# The Detail button of a channel row: a magnifier, 18x18.
convert -size 18x18 xc:none -stroke '#5fb3f0' -strokewidth 2 -fill none -draw 'circle 7,7 7,2' \
  -draw 'line 11,11 16,16' "${OPT[@]}" buttons/NetDetail.png
