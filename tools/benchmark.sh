#!/bin/bash
# Prints the village's speed and memory figures, each the median of five runs. Use a release build on an idle machine.
# usage: tools/benchmark.sh [BUILD_FOLDER]
set -euo pipefail
program=${1:-$(dirname "$0")/../build}/bobolulu-dev
runs=5

# measure TITLE FIGURES OPTION...: FIGURES is a pattern for the names to print.
measure() {
  echo "$1"
  for _ in $(seq $runs); do
    "$program" benchmark --scene 02_VILLAGE --story 5 --at 258,1.5 "${@:3}" 2>/dev/null
  done | grep -E "^($2) " | sort -k1,1 -k2,2g |
    awk -v middle=$(((runs + 1) / 2)) '++seen[$1] == middle { printf "  %-26s %10.3f\n", $1, $2 }'
}

measure "Without drawing" 'load_ms|frame_ms_.*' --frames 1800
measure "With ten times the scenery, off screen" 'frame_ms_.*' --frames 1800 --scenery-copies 9
measure "Drawing at 1280x720" 'first_frame_ms|frame_ms_mean|.*_cpu_ms|draw_calls|peak_mib' --draw
measure "Over 200 scene changes" 'heap_.*' --frames 1 --reloads 200
