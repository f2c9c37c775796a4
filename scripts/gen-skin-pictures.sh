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
glyph buttons/update.png 22 '#2e9e5b' white '^'
glyph buttons/skin.png 20 '#9b59b6' white 'S'
convert -size 30x25 xc:none -fill '#2e9e5b' -draw 'roundrectangle 0,0 29,24 5,5' -stroke white -strokewidth 3 \
  -fill none -draw 'polyline 7,12 13,18 23,6' "${OPT[@]}" buttons/checked.png
glyph buttons/user_admin.png 64 '#1f6fb2' white 'A'
glyph buttons/user_operator.png 64 '#5d6d7e' white 'U'

# Function tabs (40 px) and the home page tiles (normal, pressed, disabled) of each function.
while read -r name letter colour; do
  glyph "buttons/${name}.png" 40 "$colour" white "$letter"
  [ "$name" = Home ] && continue
  tile() {
    convert -size 96x72 xc:none -fill "$2" -draw 'roundrectangle 1,1 94,70 10,10' -fill "$3" -font $FONT \
      -pointsize 34 -gravity center -annotate +0+0 "$letter" "${OPT[@]}" "buttons/${name}_$1.png"
  }
  tile normal "$colour" white
  tile press '#f0f4f8' "$colour"
  tile dis '#b8bec4' '#e8eaec'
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
