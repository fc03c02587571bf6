#!/bin/bash
# Measures the rendered sounds as a player hears them, with ffmpeg's loudness meter:
#   tools/loudness.sh [AUDIO_FOLDER]     (build/audio by default)
# Each score, all its layers playing together: integrated loudness and true peak. Each effect, heard from both
# speakers: its loudest 400 ms (a clip shorter than half a second is played again and again) and its true peak.
set -euo pipefail
audio=${1:-build/audio}

# meter [FFMPEG INPUT OPTIONS...]: prints "integrated loudest-momentary true-peak"
meter() {
  local filters=$1
  shift
  ffmpeg -nostats -hide_banner "$@" -filter_complex "$filters,ebur128=peak=true:framelog=info" -f null - 2>&1 |
    awk '/ M: *-?[0-9]/ { for (i = 1; i < NF; i++) if ($i == "M:") m = ($(i + 1) > m || m == "") ? $(i + 1) : m }
         /^ *I:/ { integrated = $2 } /^ *Peak:/ { peak = $2 }
         END { printf "%6.1f %6.1f %6.1f\n", integrated, m, peak }'
}

printf '%-28s %6s %6s\n' "score" "LUFS" "dBTP"
for score in "$audio"/music/*; do
  name=$(basename "${score%.ogg}")
  layers=("$score")
  [ -d "$score" ] && layers=("$score"/*.ogg)
  inputs=()
  for layer in "${layers[@]}"; do inputs+=(-i "$layer"); done
  read -r integrated _ peak < <(meter "amix=inputs=${#layers[@]}:normalize=0:duration=longest" "${inputs[@]}")
  printf '%-28s %6s %6s\n' "$name (${#layers[@]})" "$integrated" "$peak"
done

echo
printf '%-28s %6s %6s\n' "effect" "LUFS" "dBTP"
for clip in $(cd "$audio" && find . -name '*.ogg' ! -path './music/*' | sort); do
  seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$audio/$clip")
  repeats=$(awk -v s="$seconds" 'BEGIN { print (s < 0.5) ? int(1 / s) : 0 }')
  read -r _ loudest peak < <(meter "pan=stereo|c0=c0|c1=c0" -stream_loop "$repeats" -i "$audio/$clip")
  printf '%-28s %6s %6s\n' "${clip#./}" "$loudest" "$peak"
done
