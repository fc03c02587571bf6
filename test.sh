#!/bin/bash
# Installs what is missing, builds everything, then checks the format and the content and runs the tests.
# With --sanitize it runs the tests, playthroughs included, under AddressSanitizer and UBSan instead.
set -euo pipefail
cd "$(dirname "$0")"
source cmake/prepare.sh

run_tests() { ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"; }

case "${1:-}" in
  "")
    install_missing "${BUILD_PACKAGES[@]}" clang-format-19
    build build all
    find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format-19 --dry-run -Werror
    build/bobolulu-dev check
    run_tests build
    ;;
  --sanitize)
    install_missing "${BUILD_PACKAGES[@]}" libclang-rt-19-dev llvm-19
    build build-sanitize all -DBOBOLULU_SANITIZE=ON -DBOBOLULU_SOUND_CACHE="$PWD/build/sound-cache"
    run_tests build-sanitize
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
