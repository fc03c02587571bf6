#!/bin/bash
# Prints the village's speed and memory figures, the toy kart's drawn frames, and then the drawn frames of every scene
# with the player walking right, each the median of five runs, or of RUNS (TOUR_RUNS for the scenes). Use a release
# build on an idle machine.
# usage: [RUNS=N] [TOUR_RUNS=N] tools/benchmark.sh [BUILD_FOLDER]
set -euo pipefail
program=${1:-$(dirname "$0")/../build}/bobolulu-dev
runs=${RUNS:-5}
village=(--scene 02_VILLAGE --story 5 --at 258,1.5)
kart=(--scene KART --input "$(dirname "$0")/kart_drive.input")

# measure TITLE FIGURES OPTION...: FIGURES is a pattern for the names to print; the options say where to play.
measure() {
  echo "$1"
  for _ in $(seq "$runs"); do
    "$program" benchmark "${@:3}" 2>/dev/null
  done | grep -E "^($2) " | sort -k1,1 -k2,2g |
    awk -v middle=$(((runs + 1) / 2)) '++seen[$1] == middle { printf "  %-26s %10.3f\n", $1, $2 }'
}

measure "Without drawing" 'load_ms|frame_ms_.*' "${village[@]}" --frames 1800
measure "With ten times the scenery, off screen" 'frame_ms_.*' "${village[@]}" --frames 1800 --scenery-copies 9
measure "Drawing at 1280x720" 'first_frame_ms|frame_ms_mean|.*_cpu_ms|draw_calls|peak_mib' "${village[@]}" --draw
measure "Over 200 scene changes" 'heap_.*' "${village[@]}" --frames 1 --reloads 200
measure "Driving the toy kart at 1280x720" 'frame_ms_.*|.*_cpu_ms|draw_calls' "${kart[@]}" --draw --frames 1800

# Every scene in the order played, from where a player first walks in it; the pause menu only opens over another.
# SCENE STORY X,Y: a dash leaves the story or the place as the scene has it. The kart is driven above.
tour=(
  "SPLASH - -" "00_TITLESCREEN - -" "00_PROLOGUE - -" "01_INTRO 1 712,648" "02_VILLAGE 5 258,1.5"
  "02_TEMPLE - -" "02_CHASE 10 -" "02_SWAMP 11 -" "03_FOREST 11 -" "03_TEMPLE 21 -" "03_TOAST 21 -" "03_DANCE 19 -"
  "03_BOSS 23 -" "04_METRO 29 -" "05_LAKE 39 -" "05_MINE 34 -6,1.5" "05_BOSS 39 -" "06_HQ 40 -" "06_FINALE 46 -"
  "COOP_COURSE - -" "COOP_RACE - -" "COOP_BASKET - -" "COOP_DANCE - -" "07_BEACH - -" "08_CREDITS_ROLL - -"
)
runs=${TOUR_RUNS:-$runs}
printf "Every scene at 1280x720, walking right\n  %-16s %10s %10s %6s %8s\n" scene all_ms main_ms draws peak_mib
for stop in "${tour[@]}"; do
  read -r scene story at <<<"$stop"
  where=(--scene "$scene")
  [[ $story == - ]] || where+=(--story "$story")
  [[ $at == - ]] || where+=(--at "$at")
  for _ in $(seq "$runs"); do
    "$program" benchmark "${where[@]}" --draw --frames 300 2>/dev/null
  done | sort -k1,1 -k2,2g | awk -v scene="$scene" -v middle=$(((runs + 1) / 2)) '
    ++seen[$1] == middle { median[$1] = $2 }
    END {
      printf "  %-16s %10.2f %10.2f %6d %8.1f\n", scene, median["all_threads_cpu_ms"], median["main_thread_cpu_ms"],
        median["draw_calls"], median["peak_mib"]
    }'
done
