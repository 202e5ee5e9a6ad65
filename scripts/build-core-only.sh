#!/bin/sh
# Builds the core and lexicor-tool with the user interface off, in build-core/,
# which proves they need no Qt, and runs the core tests there.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$here/build-core" -DLEXICOR_UI=OFF -DLEXICOR_BENCHMARKS=OFF
cd "$here/build-core"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
