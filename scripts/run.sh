#!/bin/sh
# Sets up, builds and starts Lexicor. Arguments are passed to the program.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" "$here/build"
if [ -x "$here/build/src/app/lexicor" ]; then
    exec "$here/build/src/app/lexicor" "$@"
fi
echo "The Lexicor window is not built yet. What can be run so far:"
[ -x "$here/build/src/tool/lexicor-tool" ] && echo "  $here/build/src/tool/lexicor-tool --help"
echo "  ctest --test-dir $here/build        (the test suite)"
[ -d "$here/build/bench" ] && echo "  $here/build/bench/lexicor-bench      (the benchmarks)"
exit 0
