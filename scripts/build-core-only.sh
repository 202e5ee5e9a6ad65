#!/bin/sh
# Builds the core and lexicor-tool with the user interface off, in build-core-only/,
# which proves they need no Qt, and runs the core tests there.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" core-only
cd "$here"
ctest --preset core-only -j "$(nproc)"
