#!/bin/sh
# Sets up, builds and runs the whole test suite through ctest.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh"
cd "$here"
ctest --preset default -j "$(nproc)"
