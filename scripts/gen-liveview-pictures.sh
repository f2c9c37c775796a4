#!/usr/bin/env bash
# Draws the pictures of the live view's tool panel and drags into the default skin with ImageMagick:
# the split buttons (a grid of the split's windows), the Save View and tour buttons, and the drag
# icons of a channel and of a window. Run once after changing it; the PNG files are kept in the
# repository.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p icons buttons
OPT=(-strip -define png:compression-level=9)

# split <n> <columns>: a 30x26 button showing n windows, the first one as large as the layout makes it.
split() {
  local n=$1 cols=$2 draw="" w=26 h=22 x0=2 y0=2
  local cw=$(( w / cols )) ch=$(( h / cols ))
  case $n in
    6) # one large window over 2x2 cells and five small ones
       draw="rectangle $x0,$y0 $((x0+2*cw-2)),$((y0+2*ch-2))"
       for c in "2 0" "2 1" "0 2" "1 2" "2 2"; do set -- $c
         draw+=" rectangle $((x0+$1*cw)),$((y0+$2*ch)) $((x0+$1*cw+cw-2)),$((y0+$2*ch+ch-2))"; done ;;
    8) # one large window over 3x3 cells and seven small ones
       draw="rectangle $x0,$y0 $((x0+3*cw-2)),$((y0+3*ch-2))"
       for c in "3 0" "3 1" "3 2" "0 3" "1 3" "2 3" "3 3"; do set -- $c
         draw+=" rectangle $((x0+$1*cw)),$((y0+$2*ch)) $((x0+$1*cw+cw-2)),$((y0+$2*ch+ch-2))"; done ;;
    *) for ((r = 0; r < cols; ++r)); do for ((c = 0; c < cols; ++c)); do
         draw+=" rectangle $((x0+c*cw)),$((y0+r*ch)) $((x0+c*cw+cw-2)),$((y0+r*ch+ch-2))"; done; done ;;
  esac
  convert -size 30x26 xc:none -fill '#3b4656' -stroke none -draw 'roundrectangle 0,0 29,25 3,3' \
    -fill '#9fb3c8' -draw "$draw" "${OPT[@]}" "buttons/split$n.png"
}
split 1 1; split 4 2; split 6 3; split 8 4; split 9 3; split 16 4; split 25 5; split 36 6; split 64 8

# Function buttons of the live view: save the layout as a view, start and stop a tour.
convert -size 30x30 xc:none -fill '#2c7fd0' -draw 'roundrectangle 1,1 28,28 5,5' \
  -fill white -draw 'rectangle 8,7 21,22' -fill '#2c7fd0' -draw 'rectangle 11,7 18,12' \
  -fill '#2c7fd0' -draw 'rectangle 10,16 19,22' "${OPT[@]}" buttons/SaveView.png
convert -size 30x30 xc:none -fill '#2e9e5b' -draw 'roundrectangle 1,1 28,28 5,5' \
  -fill white -draw 'polygon 11,8 22,15 11,22' "${OPT[@]}" buttons/StartTour.png
convert -size 30x30 xc:none -fill '#d03030' -draw 'roundrectangle 1,1 28,28 5,5' \
  -fill white -draw 'rectangle 10,10 19,19' "${OPT[@]}" buttons/StopTour.png

# Drag icons: a camera for a channel from the device tree, a film frame for a playing window.
convert -size 40x40 xc:none -fill '#2c7fd0' -draw 'roundrectangle 3,11 28,30 4,4' \
  -draw 'polygon 28,17 37,12 37,29 28,24' -fill white -draw 'circle 15,20 15,15' "${OPT[@]}" icons/Camera.png
convert -size 40x40 xc:none -fill '#3b4656' -draw 'roundrectangle 2,6 37,33 4,4' \
  -fill '#9fb3c8' -draw 'rectangle 8,11 31,28' -fill '#d03030' -draw 'circle 31,11 31,7' \
  "${OPT[@]}" icons/recordchannel.png

# Tour project grid: the add tile's plus, and the edit (a pencil) and delete (a cross) buttons of a
# project tile, each plain and highlighted.
convert -size 48x48 xc:none -stroke '#8fa3b8' -strokewidth 5 -draw 'line 24,8 24,40 line 8,24 40,24' \
  "${OPT[@]}" buttons/tour_add.png
for look in "" _hover; do
  if [ -z "$look" ]; then c='#b8c4d0'; else c='#3d90e0'; fi
  convert -size 20x20 xc:none -stroke "$c" -strokewidth 2 -fill none \
    -draw 'polyline 4,16 4,13 13,4 16,7 7,16 4,16' -draw 'line 11,6 14,9' "${OPT[@]}" "buttons/tour_edit$look.png"
  convert -size 20x20 xc:none -stroke "$c" -strokewidth 2 -draw 'line 5,5 15,15 line 15,5 5,15' \
    "${OPT[@]}" "buttons/tour_delete$look.png"
done
