#!/bin/bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  source cmake/prepare.sh
  install_missing "${BUILD_PACKAGES[@]}"
  build build bobolulu
)
exec "$root/build/bobolulu" "$@"
