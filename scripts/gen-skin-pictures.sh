#!/usr/bin/env bash
# Draws the pictures of the default skin (icons, buttons, logos, animations) with ImageMagick.
# Run once after changing it; the resulting PNG and GIF files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p icons buttons logos image
FONT=DejaVu-Sans-Bold
OPT=(-strip -define png:compression-level=9)

# icon <file> <size> <background colour> <draw commands...>
icon() {
  local file=$1 size=$2 bg=$3; shift 3
  convert -size "${size}x${size}" xc:none -fill "$bg" -stroke none \
    -draw "roundrectangle 1,1 $((size-2)),$((size-2)) $((size/6)),$((size/6))" "$@" "${OPT[@]}" "$file"
}
# glyph <file> <size> <background> <text colour> <text>
glyph() {
  icon "$1" "$2" "$3" -fill "$4" -font $FONT -pointsize $(( $2 * 11 / 20 )) -gravity center -annotate +0+0 "$5"
}

# Application icon: a camera lens.
convert -size 64x64 xc:none -fill '#1f6fb2' -draw 'roundrectangle 2,2 61,61 12,12' \
  -fill '#0d2c4a' -draw 'circle 32,32 32,12' -fill '#5fb3f0' -draw 'circle 32,32 32,20' \
  -fill white -draw 'circle 27,27 27,24' "${OPT[@]}" icons/kesto.png

glyph icons/warning.png 32 '#e0a020' black '!'
glyph icons/question.png 32 '#2c7fd0' white '?'
glyph icons/information.png 32 '#2c7fd0' white 'i'
glyph icons/edit.png 24 '#6c7a89' white 'E'
glyph icons/View.png 24 '#3a8f5c' white 'V'
glyph icons/Group.png 24 '#8a6d3b' white 'G'
glyph icons/normal.png 16 '#3a8f5c' white ''
glyph icons/motion.png 16 '#e0a020' black 'M'
glyph icons/alarm.png 16 '#d03030' white '!'
icon icons/check.png 16 white -stroke '#2c7fd0' -strokewidth 2 -fill none -draw 'polyline 3,8 7,12 13,4'
icon icons/uncheck.png 16 white -stroke '#8899aa' -strokewidth 1 -fill none -draw 'rectangle 2,2 13,13'
icon icons/partcheck.png 16 white -fill '#2c7fd0' -stroke none -draw 'rectangle 4,4 11,11'
# Device tree states: recorder (DVR), camera (IPC) and channel, each connected, disconnected or playing.
for kind in DVR IPC Channel; do
  case $kind in DVR) t=D;; IPC) t=C;; Channel) t=c;; esac
  glyph "icons/${kind}_Connected.png" 24 '#2e9e5b' white "$t"
  glyph "icons/${kind}_Disconnected.png" 24 '#8a8f96' white "$t"
done
glyph icons/IPC_RealPlayed.png 24 '#2c7fd0' white 'C'
glyph icons/Channel_NoSource.png 24 '#c0c4c8' '#606468' '-'

# Window buttons of the title bars.
wb() { convert -size 20x20 xc:none -stroke white -strokewidth 2 -fill none -draw "$2" "${OPT[@]}" "buttons/$1"; }
wb sys_min.png 'line 5,14 15,14'
wb sys_max.png 'rectangle 5,5 15,15'
wb sys_normal.png 'rectangle 4,7 12,15 polyline 7,7 7,4 15,4 15,12 12,12'
wb sys_cls.png 'line 5,5 15,15 line 15,5 5,15'
wb tab_close.png 'line 6,6 14,14 line 14,6 6,14'
wb arrowdown.png 'polyline 5,8 10,13 15,8'
# The arrows of combo boxes, spin boxes and time edits, drawn on the edit field of every skin: a grey
# that stands out at least 3:1 from a white field and from the dark skin's (#141b23), and from the
# video windows' dark title strip.
fa() { convert -size 10x6 xc:none -stroke '#7a8694' -strokewidth 2 -fill none -draw "$2" "${OPT[@]}" "buttons/$1"; }
fa field_arrowdown.png 'polyline 1,1 5,5 9,1'
fa field_arrowup.png 'polyline 1,5 5,1 9,5'
glyph buttons/update.png 22 '#2e9e5b' white '^'
glyph buttons/skin.png 20 '#9b59b6' white 'S'
convert -size 30x25 xc:none -fill '#2e9e5b' -draw 'roundrectangle 0,0 29,24 5,5' -stroke white -strokewidth 3 \
  -fill none -draw 'polyline 7,12 13,18 23,6' "${OPT[@]}" buttons/checked.png
glyph buttons/user_admin.png 64 '#1f6fb2' white 'A'
glyph buttons/user_operator.png 64 '#5d6d7e' white 'U'

# Function tabs (40 px) and the home page tiles (normal, pressed, disabled) of each function. A tile
# is 120 x 90: the letter in the upper part, the lowest 30 pixels a darker band that the tile's
# caption (white, up to two lines) is written on. Hover and press keep the colours and add a white
# ring, so the caption stays readable in every state.
while read -r name letter colour; do
  glyph "buttons/${name}.png" 40 "$colour" white "$letter"
  [ "$name" = Home ] && continue
  tile() {
    convert -size 120x90 xc:none -fill "$2" -stroke "$4" -strokewidth 3 -draw 'roundrectangle 2,2 117,87 10,10' \
      -stroke none -fill '#00000055' -draw 'rectangle 4,60 115,85' -fill "$3" -font $FONT -pointsize 30 \
      -gravity north -annotate +0+10 "$letter" "${OPT[@]}" "buttons/${name}_$1.png"
  }
  tile normal "$colour" white "$colour"
  tile press "$colour" white white
  tile dis '#5d6670' '#aab2ba' '#5d6670'
done <<'LIST'
Home H #1f6fb2
Monitor M #2c7fd0
DeviceManager D #2e9e5b
PlayBack P #16a085
RecordSettings R #c0392b
Log L #7f8c8d
AlarmInfo A #e67e22
DeviceConfig C #2980b9
AlarmConfig W #d35400
TourConfig T #8e44ad
UserManager U #34495e
SystemConfig S #27ae60
Map N #1abc9c
decoder V #2c3e50
BatchUpgrade B #3d8b3d
LIST

# Logos: the splash pictures and the small logos of the main window and the login dialog.
logo() {
  convert -size "$2" gradient:'#0d2c4a'-'#1f6fb2' -fill white -font $FONT -pointsize "$3" -gravity center \
    -annotate +0+0 "$4" -quality 95 "${OPT[@]}" "logos/$1"
}
logo logo.png 400x220 44 'Kesto'
logo logoout.png 400x220 44 'Kesto'
convert -size 120x40 xc:none -fill white -font $FONT -pointsize 26 -gravity west -annotate +4+0 'Kesto' "${OPT[@]}" logos/logo_top_main.png
convert -size 120x40 xc:none -fill white -font $FONT -pointsize 26 -gravity west -annotate +4+0 'Kesto' "${OPT[@]}" logos/logo_top_login.png

# Animations: a turning loading ring at two sizes and a blinking alarm sign.
spinner() {
  local s=$1 r=$(( $1 * 3 / 8 )) c=$(( $1 / 2 )) frames=()
  for a in 0 45 90 135 180 225 270 315; do
    local f=/tmp/kesto-spin-$s-$a.gif
    convert -size "${s}x${s}" xc:none -stroke '#2c7fd0' -strokewidth $(( s / 10 )) -fill none \
      -draw "arc $((c-r)),$((c-r)) $((c+r)),$((c+r)) $a $((a+270))" "$f"
    frames+=("$f")
  done
  convert -delay 10 -loop 0 -dispose background "${frames[@]}" -layers optimize "image/loading_${s}_${s}.gif"
  rm -f "${frames[@]}"
}
spinner 64
spinner 32
convert -delay 40 -loop 0 -dispose background \
  \( -size 32x32 xc:none -fill '#d03030' -draw 'polygon 16,2 30,29 2,29' -fill white -font $FONT -pointsize 18 -gravity center -annotate +0+3 '!' \) \
  \( -size 32x32 xc:none -fill '#f0a0a0' -draw 'polygon 16,2 30,29 2,29' \) image/alarmtip.gif

# Live video window title-bar buttons (normal and highlighted look) and the fisheye tools.
mkdir -p VideoWnd icons/VRSoft
vbtn() { # vbtn <file> <colour> <draw commands>
  convert -size 20x20 xc:none -stroke "$2" -strokewidth 2 -fill none -draw "$3" "${OPT[@]}" "VideoWnd/$1"
}
vbtn unrecord.png '#c8c8c8' 'circle 10,10 10,4'
convert -size 20x20 xc:none -fill '#e03030' -stroke '#ff8080' -strokewidth 1 -draw 'circle 10,10 10,4' "${OPT[@]}" VideoWnd/record.png
vbtn snapshot.png '#c8c8c8' 'roundrectangle 3,6 16,15 2,2 circle 10,10 10,7 line 7,4 12,4'
vbtn snapshot2.png '#5fb3f0' 'roundrectangle 3,6 16,15 2,2 circle 10,10 10,7 line 7,4 12,4'
vbtn unaudio.png '#c8c8c8' 'polygon 3,8 7,8 11,4 11,16 7,12 3,12 line 14,7 18,13 line 18,7 14,13'
vbtn audio.png '#5fb3f0' 'polygon 3,8 7,8 11,4 11,16 7,12 3,12 arc 9,6 16,14 -60,60'
vbtn ptz.png '#c8c8c8' 'polyline 10,2 7,5 13,5 10,2 polyline 10,18 7,15 13,15 10,18 polyline 2,10 5,7 5,13 2,10 polyline 18,10 15,7 15,13 18,10 circle 10,10 10,8'
vbtn ptz2.png '#5fb3f0' 'polyline 10,2 7,5 13,5 10,2 polyline 10,18 7,15 13,15 10,18 polyline 2,10 5,7 5,13 2,10 polyline 18,10 15,7 15,13 18,10 circle 10,10 10,8'
vbtn color.png '#c8c8c8' 'circle 7,8 7,4 circle 13,8 13,4 circle 10,13 10,9'
vbtn color2.png '#5fb3f0' 'circle 7,8 7,4 circle 13,8 13,4 circle 10,13 10,9'
vbtn close.png '#c8c8c8' 'line 5,5 15,15 line 15,5 5,15'
# vr <name> <draw commands>: normal (grey) and selected (blue) look of a fisheye tool button.
vr() {
  convert -size 20x20 xc:none -stroke '#b0b0b0' -strokewidth 1.5 -fill none -draw "$2" "${OPT[@]}" "icons/VRSoft/VR_$1_Normal.png"
  convert -size 20x20 xc:none -stroke '#5fb3f0' -strokewidth 1.5 -fill none -draw "$2" "${OPT[@]}" "icons/VRSoft/VR_$1_Select.png"
}
vr Tool 'circle 10,10 10,3 circle 10,10 10,7'
vr Ceiling 'line 2,4 18,4 arc 4,4 16,16 0,180'
vr Wall 'line 4,2 4,18 arc -2,4 10,16 270,90'
vr Ball 'circle 10,10 10,3'
vr Ball_Hat 'arc 3,3 17,17 180,360 line 3,10 17,10'
vr Ball_Bowl 'arc 3,3 17,17 0,180 line 3,10 17,10'
vr Cylinder 'ellipse 10,5 7,2 0,360 line 3,5 3,15 line 17,5 17,15 ellipse 10,15 7,2 0,180'
vr Cylinders 'ellipse 10,4 7,2 0,360 line 3,4 3,16 line 17,4 17,16 line 3,10 17,10 ellipse 10,16 7,2 0,180'
vr Rectangle 'rectangle 3,5 17,15'
vr Rectangle_2R 'rectangle 3,3 17,9 rectangle 3,11 17,17'
vr Grid_4R 'rectangle 3,3 17,17 line 10,3 10,17 line 3,10 17,10'
vr Grid_1O_5R 'rectangle 3,3 17,17 circle 8,8 8,5 line 13,3 13,17 line 3,13 17,13'
vr Grid_1L_2R 'rectangle 3,3 17,17 line 11,3 11,17 line 11,10 17,10'
vr Grid_3R 'rectangle 3,3 17,17 line 3,8 17,8 line 3,13 17,13'

# Mouse PTZ cursors, built into the program: an arrow per direction, a ring for none.
PTZDIR=../../../../src/VideoWnd/images
ptzcur() { # ptzcur <name> <rotation>
  convert -size 32x32 xc:none -fill white -stroke black -strokewidth 1.5 \
    -draw "polygon 16,3 25,14 19,14 19,28 13,28 13,14 7,14" -distort SRT "$2" "${OPT[@]}" "$PTZDIR/ptz$1.png"
}
ptzcur up 0
ptzcur rightup 45
ptzcur right 90
ptzcur rightdown 135
ptzcur down 180
ptzcur leftdown 225
ptzcur left 270
ptzcur leftup 315
convert -size 32x32 xc:none -fill none -stroke black -strokewidth 4 -draw 'circle 16,16 16,6' \
  -stroke white -strokewidth 2 -draw 'circle 16,16 16,6' -fill white -stroke black -strokewidth 1 \
  -draw 'circle 16,16 16,13' "${OPT[@]}" "$PTZDIR/ptzcenter.png"

# Idle background of a video window: a dark field with a faint camera outline.
convert -size 160x120 gradient:'#23282e'-'#15181c' -fill none -stroke '#3a4350' -strokewidth 3 \
  -draw 'roundrectangle 52,44 98,78 5,5' -draw 'polygon 98,54 112,46 112,76 98,68' \
  "${OPT[@]}" icons/wnd_backgroud.png

# PTZ panel: lens buttons (minus and plus of zoom, iris and focus), the extend button, and the
# preset and cruise buttons.
lens() { # lens <file> <symbol draw> <sign draw>
  convert -size 16x16 xc:none -stroke '#c8d0d8' -strokewidth 1.5 -fill none -draw "$2" \
    -stroke '#5fb3f0' -strokewidth 2 -draw "$3" "${OPT[@]}" "icons/$1"
}
MINUS='line 9,12 15,12'
PLUS='line 9,12 15,12 line 12,9 12,15'
lens image_narrow.png 'circle 6,6 6,2 line 9,9 11,11' "$MINUS"
lens image_enlarg.png 'circle 6,6 6,2 line 9,9 11,11' "$PLUS"
lens iris_narrow.png 'circle 6,6 6,1 circle 6,6 6,4' "$MINUS"
lens iris_enlarg.png 'circle 6,6 6,1 circle 6,6 6,4' "$PLUS"
lens focus_narrow.png 'rectangle 1,1 11,11 line 6,3 6,9 line 3,6 9,6' "$MINUS"
lens focus_enlarg.png 'rectangle 1,1 11,11 line 6,3 6,9 line 3,6 9,6' "$PLUS"
convert -size 20x20 xc:none -stroke '#c8d0d8' -strokewidth 2 -fill none -draw 'polyline 5,7 10,12 15,7' \
  "${OPT[@]}" icons/extend.png
pb() { convert -size 16x16 xc:none -stroke white -strokewidth 2 -fill none -draw "$2" "${OPT[@]}" "buttons/$1"; }
pb preset_jump.png 'polyline 2,8 12,8 polyline 8,4 12,8 8,12 line 14,3 14,13'
pb plus.png 'line 3,8 13,8 line 8,3 8,13'
pb reduce.png 'line 3,8 13,8'
convert -size 16x16 xc:none -fill white -draw 'polygon 4,2 14,8 4,14' "${OPT[@]}" buttons/ptz_start.png
convert -size 16x16 xc:none -fill white -draw 'rectangle 3,3 12,12' "${OPT[@]}" buttons/ptz_stop.png
convert -size 16x16 xc:none -stroke white -strokewidth 2 -fill none -draw 'circle 8,8 8,3' \
  -draw 'line 8,0 8,3 line 8,13 8,16 line 0,8 3,8 line 13,8 16,8' "${OPT[@]}" buttons/config.png

# Decoder tool bar pictures, built into the program: record and audio icons and the six split buttons.
TBDIR=../../../../src/VideoWnd/images
convert -size 16x16 xc:none -stroke '#8a8f96' -strokewidth 2 -fill none -draw 'circle 8,8 8,2' \
  "${OPT[@]}" "$TBDIR/unrecord.png"
convert -size 16x16 xc:none -fill '#34495e' -draw 'polygon 2,6 6,6 10,2 10,14 6,10 2,10' -stroke '#34495e' \
  -strokewidth 1.5 -fill none -draw 'arc 9,4 15,12 -60,60' "${OPT[@]}" "$TBDIR/audio.png"
split() { # split <n> <draw>
  for state in normal press; do
    if [ $state = normal ]; then bg='#f2f2f2'; fg='#5d6d7e'; else bg='#cfe2f3'; fg='#1f6fb2'; fi
    convert -size 41x25 xc:"$bg" -stroke "$fg" -strokewidth 1 -fill none -draw "$2" "${OPT[@]}" \
      "$TBDIR/button$1 $state.png"
  done
}
split 1 'rectangle 13,4 27,20'
split 2 'rectangle 13,4 27,20 line 20,4 20,20 line 13,12 27,12'
split 3 'rectangle 13,4 27,20 line 22,4 22,20 line 13,14 27,14 line 22,9 27,9 line 17,14 17,20'
split 4 'rectangle 13,4 27,20 line 23,4 23,20 line 23,8 27,8 line 23,12 27,12 line 23,16 27,16 line 13,16 23,16 line 16,16 16,20 line 20,16 20,20'
split 5 'rectangle 13,4 27,20 line 18,4 18,20 line 22,4 22,20 line 13,9 27,9 line 13,15 27,15'
split 6 'rectangle 13,4 27,20 line 16,4 16,20 line 20,4 20,20 line 24,4 24,20 line 13,8 27,8 line 13,12 27,12 line 13,16 27,16'

# Tour page: the "Tour List" row and the tour group rows of the tour group list.
glyph buttons/tourList.png 16 '#8e44ad' white 'T'
glyph buttons/tourTask.png 16 '#3a8f5c' white 't'

# The user manager's add tile: a plus sign.
convert -size 64x64 xc:none -stroke '#d8dee6' -strokewidth 6 -draw 'line 32,8 32,56' -draw 'line 8,32 56,32' \
  "${OPT[@]}" buttons/add_user.png
# Channel mode tiles: the switch button's pictures, an arrow and the kind the channel becomes.
for kind in A D; do
  convert -size 40x16 xc:none -fill '#2d8cf0' -draw 'roundrectangle 0,0 39,15 4,4' \
    -fill white -draw 'polygon 5,8 12,3 12,6 18,6 18,10 12,10 12,13' \
    -font $FONT -pointsize 11 -gravity center -annotate +7+0 "$kind" "${OPT[@]}" "icons/to$kind.png"
done
