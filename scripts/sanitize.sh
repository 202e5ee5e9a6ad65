#!/bin/sh
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs it.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" asan
cd "$here"
ctest --preset asan -j "$(nproc)"
