#!/bin/sh
# Builds the Debian package: a release build of the programs alone in build-package/,
# then build-package/lexicor_VERSION_ARCH.deb, for apt-get install ./lexicor_*.deb.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh" package
cd "$here"
cpack --preset package
