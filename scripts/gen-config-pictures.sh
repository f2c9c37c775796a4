#!/usr/bin/env bash
# Draws the function tiles of the remote configuration panel into the default skin with ImageMagick:
# one 96x96 tile per function (<name>_normal.png, _press.png for hover and press, _dis.png), a white
# symbol on a coloured field in the upper part and a darker band below it on which the tile's caption
# is written. Run once after changing it; the PNG files are kept in the repository.
# "SystemConfig" and "RecordSettings" are shared with the home page tiles and drawn with them.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/skin/default"
mkdir -p buttons
FONT=DejaVu-Sans-Bold
OPT=(-strip -define png:compression-level=9)

# tile <name> <colour> <draw arguments...>: the symbol is drawn in the square 20,6 - 76,62.
tile() {
  local name=$1 colour=$2; shift 2
  local state field band ink
  for state in normal press dis; do
    case $state in
      normal) field=$colour; band='#27364a'; ink=white;;
      press) field="$colour"; band='#2c7fd0'; ink='#fff7c0';;
      dis) field='#4a5562'; band='#2a323c'; ink='#8a95a1';;
    esac
    local args=() a
    for a in "$@"; do [ "$a" = INK ] && args+=("$ink") || args+=("$a"); done
    convert -size 96x96 xc:none \
      -fill "$band" -stroke none -draw 'roundrectangle 0,0 95,95 12,12' \
      -fill "$field" -draw 'roundrectangle 0,0 95,66 12,12' -draw 'rectangle 0,50 95,66' \
      -stroke "$ink" -strokewidth 4 -fill none "${args[@]}" "${OPT[@]}" "buttons/${name}_${state}.png"
  done
}
# The argument INK stands for the symbol colour of the state being drawn (used for text fills).

tile Network '#2c7fd0' -draw 'circle 48,14 48,8' -draw 'circle 26,52 26,46' -draw 'circle 70,52 70,46' \
  -draw 'line 48,20 48,34 line 28,34 68,34 line 28,34 26,46 line 68,34 70,46'
tile EncodeConfig '#16a085' -draw 'rectangle 18,12 78,56' -draw 'line 30,12 30,56 line 66,12 66,56' \
  -draw 'line 18,26 30,26 line 18,42 30,42 line 66,26 78,26 line 66,42 78,42'
tile CameraParam '#8e44ad' -draw 'roundrectangle 16,20 80,56 6,6' -draw 'circle 48,38 48,28' \
  -draw 'rectangle 26,12 40,20'
tile OutputMode '#d35400' -draw 'rectangle 16,12 68,48' -draw 'rectangle 30,24 80,58' \
  -draw 'line 38,34 70,34 line 38,44 62,44'
tile PTZConfig '#2980b9' -draw 'arc 26,14 70,58 180,360' -draw 'line 22,36 74,36' -draw 'circle 48,44 48,38' \
  -draw 'polyline 10,30 4,36 10,42' -draw 'polyline 86,30 92,36 86,42'
tile VersionInfo '#27ae60' -draw 'circle 48,34 48,8' \
  -stroke none -fill INK -font $FONT -pointsize 34 -gravity north -annotate +0+12 'i'
tile VideoDetect '#e67e22' -draw 'rectangle 14,14 82,56' -draw 'circle 48,35 48,27' \
  -draw 'polyline 22,48 30,40 36,46' -draw 'polyline 60,46 66,40 74,48'
tile ExceptionHandling '#c0392b' -draw 'polygon 48,8 82,60 14,60' -draw 'line 48,24 48,44' -draw 'point 48,52' \
  -draw 'line 48,51 48,53'
tile AlarmInfoVideoAnalyse '#7f4ad0' -draw 'rectangle 14,12 82,58' -draw 'line 22,52 74,18' \
  -draw 'polyline 52,44 60,38 56,30'
tile HumanMotionDetect '#1abc9c' -draw 'circle 48,16 48,9' -draw 'line 48,23 48,42' \
  -draw 'line 34,30 62,30' -draw 'line 48,42 36,60 line 48,42 60,60'
tile FaceMotionDetect '#b7478f' -draw 'circle 48,34 48,8' -draw 'line 40,28 40,30 line 56,28 56,30' \
  -draw 'arc 36,34 60,48 20,160'
tile LicensePlateDetect '#2e86c1' -draw 'roundrectangle 10,18 86,52 6,6' -draw 'line 20,28 20,42 line 30,28 30,42' \
  -draw 'line 42,28 42,42 line 52,28 52,42 line 66,28 66,42 line 76,28 76,42'
tile AlarmIn '#d03030' -draw 'arc 30,10 66,46 180,360' -draw 'line 30,28 30,46 line 66,28 66,46 line 24,46 72,46' \
  -draw 'line 44,52 52,52' -draw 'line 8,30 22,30 polyline 16,24 22,30 16,36'
tile AlarmOut '#b03a2e' -draw 'arc 30,10 66,46 180,360' -draw 'line 30,28 30,46 line 66,28 66,46 line 24,46 72,46' \
  -draw 'line 44,52 52,52' -draw 'line 74,30 88,30 polyline 82,24 88,30 82,36'
tile DiskManager '#5d6d7e' -draw 'ellipse 48,16 26,8 0,360' -draw 'line 22,16 22,50 line 74,16 74,50' \
  -draw 'arc 22,42 74,58 0,180' -draw 'arc 22,26 74,42 0,180'
tile Pictures '#16a085' -draw 'rectangle 14,12 82,58' -draw 'polyline 18,54 38,32 52,46 62,38 78,54' \
  -draw 'circle 66,24 66,20'
tile DigitalChannel '#2c7fd0' -draw 'rectangle 14,10 82,46' -draw 'line 48,46 48,56 line 32,58 64,58' \
  -draw 'line 28,22 44,22 line 28,32 60,32'
tile ChannelMode '#8e44ad' -draw 'rectangle 16,10 44,34 rectangle 52,10 80,34 rectangle 16,40 44,60' \
  -draw 'polyline 56,50 76,50 polyline 70,44 76,50 70,56'
tile ChannelStatus '#27ae60' -draw 'line 36,16 80,16 line 36,34 80,34 line 36,52 80,52' \
  -draw 'circle 22,16 22,12 circle 22,34 22,30 circle 22,52 22,48'
tile DeviceUserManager '#5b6ea8' -draw 'circle 36,20 36,12' -draw 'arc 18,32 54,68 180,360' \
  -draw 'circle 64,24 64,17' -draw 'arc 50,36 80,64 180,360'
tile Default '#e67e22' -draw 'arc 22,10 74,62 60,360' -draw 'polyline 66,4 74,14 62,20'
tile MoreFunction '#7f8c8d' -draw 'circle 28,34 28,30 circle 48,34 48,30 circle 68,34 68,30'
tile AIBOX '#1f6fb2' -draw 'rectangle 24,12 72,58' \
  -draw 'line 32,4 32,12 line 48,4 48,12 line 64,4 64,12 line 32,58 32,64 line 48,58 48,64 line 64,58 64,64' \
  -draw 'line 14,26 24,26 line 14,44 24,44 line 72,26 82,26 line 72,44 82,44' \
  -stroke none -fill INK -font $FONT -pointsize 18 -gravity north -annotate +0+24 'AI'
