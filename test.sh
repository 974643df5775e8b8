#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to CMake: ./test.sh -DFURROW_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")"
source tools/build.sh

install_packages
build "$build_dir" all "$@"
run_tests "$build_dir"
