#!/usr/bin/env bash
# Draws the pictures of the electronic map with ImageMagick: the point icons of a camera, an alarm
# device and a sub-map (16x16), the map view's arrow and zoom buttons (20x20) and the tree icon of a
# map (24x24) into the default skin, and the thumbnail's expand and collapse toggle (15x15) into the
# program's own resources. Run once after changing it; the PNG files are kept in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/runtime/files/skin/default"
mkdir -p map icons
OPT=(-strip -define png:compression-level=9)

# A camera: body and lens on a blue disc.
convert -size 16x16 xc:none -fill '#2f80ed' -stroke '#ffffff' -strokewidth 1 -draw 'circle 8,8 8,1' \
  -fill '#ffffff' -stroke none -draw 'rectangle 3,6 10,10' -draw 'polygon 10,8 13,5 13,11' "${OPT[@]}" map/map_camera.png
# An alarm device: a bell on an orange disc.
convert -size 16x16 xc:none -fill '#f2994a' -stroke '#ffffff' -strokewidth 1 -draw 'circle 8,8 8,1' \
  -fill '#ffffff' -stroke none -draw 'path "M 5,11 L 5,7 Q 8,2 11,7 L 11,11 Z"' -draw 'rectangle 4,11 12,12' \
  -draw 'circle 8,13 8,12' "${OPT[@]}" map/map_Alarm.png
# A sub-map: a folded map sheet on a green disc.
map_sheet() {
  convert -size "$1x$1" xc:none -fill "$2" -stroke '#ffffff' -strokewidth 1 -draw "circle $3,$3 $3,1" \
    -fill '#ffffff' -stroke none -draw "$4" "${OPT[@]}" "$5"
}
map_sheet 16 '#27ae60' 8 'polygon 3,5 6,4 10,5 13,4 13,11 10,12 6,11 3,12' map/map.png
map_sheet 24 '#27ae60' 12 'polygon 5,8 9,6 15,8 19,6 19,16 15,18 9,16 5,18' icons/map.png

# button <file> <draw>: a 20x20 round button.
button() {
  convert -size 20x20 xc:none -fill '#3b4656' -stroke '#9fb3c8' -strokewidth 1 -draw 'circle 10,10 10,1' \
    -fill '#ffffff' -stroke '#ffffff' -strokewidth 2 -draw "$2" "${OPT[@]}" "map/$1"
}
button up.png 'polygon 10,5 15,13 5,13'
button down.png 'polygon 10,15 15,7 5,7'
button left.png 'polygon 5,10 13,5 13,15'
button right.png 'polygon 15,10 7,5 7,15'
button larger.png 'line 5,10 15,10 line 10,5 10,15'
button smaller.png 'line 5,10 15,10'

cd "$root/src/E-Map"
mkdir -p images
# The thumbnail's toggle: arrows to the top-left (collapse to the corner) and to the bottom-right.
convert -size 15x15 xc:'#3b4656' -stroke '#ffffff' -strokewidth 2 -fill none \
  -draw 'polyline 4,10 4,4 10,4' -draw 'line 4,4 11,11' "${OPT[@]}" images/topleft.png
convert -size 15x15 xc:'#3b4656' -stroke '#ffffff' -strokewidth 2 -fill none \
  -draw 'polyline 10,4 10,10 4,10' -draw 'line 10,10 3,3' "${OPT[@]}" images/bottomright.png
