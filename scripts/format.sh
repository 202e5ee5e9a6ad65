#!/bin/sh
# Formats our C++ sources with clang-format (.clang-format) in place; with --check
# it changes nothing and fails when a file is not formatted.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
    --check) mode="--dry-run -Werror" ;;
    "") mode="-i" ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
"$here/scripts/setup.sh"
cd "$here"
# shellcheck disable=SC2086 # mode holds several options
find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -exec clang-format $mode {} +
