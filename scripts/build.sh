#!/bin/sh
# Configures and builds Lexicor in build/ (or in the folder given as $1).
# Further arguments go to CMake's configure step.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
[ $# -gt 0 ] && shift

"$here/scripts/setup.sh"
# ccache lets the test and sanitizer builds, and later runs, reuse compiled objects.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
cmake --build "$build"
