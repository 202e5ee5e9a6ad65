#!/bin/sh
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs it.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DLEXICOR_SANITIZE=ON \
    -DLEXICOR_BENCHMARKS=OFF
cd "$here/build-asan"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)"
