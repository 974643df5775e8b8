#!/usr/bin/env bash
# Builds the game and starts it. Options go to CMake: ./run.sh -DFURROW_FLAVOUR=Android
set -euo pipefail
cd "$(dirname "$0")"
source tools/build.sh

install_packages
build "$build_dir" furrow "$@"
exec "$build_dir/furrow"
