#!/usr/bin/env bash
# Makes the alarm sounds (short tone patterns, 8 kHz mono 16-bit WAV) with sox, one set per language
# folder. Run once after changing it; the WAV files are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/../runtime/files/sound"
# name: tone pattern (frequency and length of each beep, separated by spaces)
PATTERNS=(
  "lost.wav:440:0.15 330:0.15 220:0.2"
  "outAlarm.wav:880:0.1 0:0.05 880:0.1 0:0.05 880:0.1"
  "motion.wav:660:0.12 880:0.12 660:0.12"
  "analyze.wav:520:0.1 780:0.1 1040:0.15"
  "cover.wav:300:0.25 0:0.05 300:0.15"
  "diskfull.wav:1000:0.3 500:0.2"
  "diskerror.wav:1200:0.08 0:0.04 1200:0.08 0:0.04 600:0.2"
  "humanDetect.wav:700:0.1 900:0.1 1100:0.1 900:0.1"
  "facedetect.wav:950:0.12 0:0.04 750:0.12 0:0.04 950:0.12"
)
for lang in English SimpChinese; do
  mkdir -p "$lang"
  for entry in "${PATTERNS[@]}"; do
    name=${entry%%:*}
    parts=()
    i=0
    for beep in ${entry#*:}; do
      f=${beep%%:*}; len=${beep#*:}
      part=/tmp/kesto-beep-$i.wav
      if [ "$f" = 0 ]; then
        sox -n -r 8000 -c 1 -b 16 "$part" trim 0 "$len"
      else
        sox -n -r 8000 -c 1 -b 16 "$part" synth "$len" sine "$f" fade t 0.01 "$len" 0.02 vol 0.6
      fi
      parts+=("$part"); i=$((i+1))
    done
    sox "${parts[@]}" -r 8000 -c 1 -b 16 "$lang/$name"
    rm -f "${parts[@]}"
  done
done
