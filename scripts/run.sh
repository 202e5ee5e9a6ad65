#!/bin/sh
# Sets up, builds and starts Lexicor. Arguments are passed to the program.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh"
exec "$here/build/src/app/lexicor" "$@"
