#!/bin/sh
# Configures and builds Lexicor with a preset of CMakePresets.json, "default" (in
# build/) unless one is named as $1. Further arguments go to CMake's configure step.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
[ $# -gt 0 ] && shift

"$here/scripts/setup.sh"
cd "$here"
# The presets build through ccache, so the test and sanitizer builds, and later
# runs, reuse compiled objects.
cmake --preset "$preset" "$@"
cmake --build --preset "$preset"
