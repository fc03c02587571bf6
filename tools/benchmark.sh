#!/bin/bash
# Prints the village's speed and memory figures, and the toy kart's drawn frames, each the median of five runs. Use a
# release build on an idle machine.
# usage: tools/benchmark.sh [BUILD_FOLDER]
set -euo pipefail
program=${1:-$(dirname "$0")/../build}/bobolulu-dev
runs=5
village=(--scene 02_VILLAGE --story 5 --at 258,1.5)
kart=(--scene KART --input "$(dirname "$0")/kart_drive.input")

# measure TITLE FIGURES OPTION...: FIGURES is a pattern for the names to print; the options say where to play.
measure() {
  echo "$1"
  for _ in $(seq $runs); do
    "$program" benchmark "${@:3}" 2>/dev/null
  done | grep -E "^($2) " | sort -k1,1 -k2,2g |
    awk -v middle=$(((runs + 1) / 2)) '++seen[$1] == middle { printf "  %-26s %10.3f\n", $1, $2 }'
}

measure "Without drawing" 'load_ms|frame_ms_.*' "${village[@]}" --frames 1800
measure "With ten times the scenery, off screen" 'frame_ms_.*' "${village[@]}" --frames 1800 --scenery-copies 9
measure "Drawing at 1280x720" 'first_frame_ms|frame_ms_mean|.*_cpu_ms|draw_calls|peak_mib' "${village[@]}" --draw
measure "Over 200 scene changes" 'heap_.*' "${village[@]}" --frames 1 --reloads 200
measure "Driving the toy kart at 1280x720" 'frame_ms_.*|.*_cpu_ms|draw_calls' "${kart[@]}" --draw --frames 1800
