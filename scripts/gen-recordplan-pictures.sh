#!/usr/bin/env bash
# Draws the record-plan page's pictures of the default skin with ImageMagick: the recorder's run
# switch (off and on) and the weekday period button (normal and hovered). The PNG files are kept in
# the repository; run this once after changing it.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p icons
OPT=(-strip -define png:compression-level=9)

# The run switch: a round button, grey when the recorder is off, green when it runs.
switch() {
  convert -size 40x40 xc:none -fill "$2" -stroke '#2b3440' -strokewidth 2 -draw 'circle 20,20 20,3' \
    -fill none -stroke white -strokewidth 4 -draw 'arc 10,10 30,30 300,600' \
    -draw 'line 20,6 20,19' "${OPT[@]}" "icons/$1"
}
switch Status_Off.png '#7d8794'
switch Status_On.png '#2f9e55'

# The period button: a small clock face.
period() {
  convert -size 40x40 xc:none -fill "$2" -stroke none -draw 'roundrectangle 1,1 38,38 7,7' \
    -fill white -draw 'circle 20,20 20,7' -stroke "$2" -strokewidth 3 -draw 'line 20,20 20,11' \
    -draw 'line 20,20 27,24' "${OPT[@]}" "icons/$1"
}
period periodset_normal.png '#5b6b7d'
period periodset_over.png '#2c7fd0'
