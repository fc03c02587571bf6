#!/bin/bash
# Runs libFuzzer on one reader: save, drawing, scene or art. What it finds is left in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source cmake/prepare.sh

target=${1:?usage: $0 save|drawing|scene|art [SECONDS]}
install_missing "${BUILD_PACKAGES[@]}" libclang-rt-19-dev llvm-19
build build-fuzz bobolulu-fuzz -DBOBOLULU_SANITIZE=ON -DBOBOLULU_FUZZ=ON -DBOBOLULU_SOUND_CACHE="$PWD/build/sound-cache"

corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
case $target in
  scene) examples=(content/prefabs content/scenes/kit) ;;
  art) examples=(content/art) ;;
  *) examples=() ;;
esac
BOBOLULU_FUZZ=$target build-fuzz/bobolulu-fuzz "$corpus" "${examples[@]}" \
  -max_total_time="${2:-600}" -max_len=4096 -timeout=20 -artifact_prefix="build-fuzz/$target-"
