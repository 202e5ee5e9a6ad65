#!/bin/sh
# Measures the start-up of the program as a whole process: the time from launching it
# with a glossary to the first paint of the list with its rows, as the program reports
# it with LEXICOR_REPORT_FIRST_PAINT (it ends right after). Build Release first.
# Usage: scripts/first-paint.sh FILE.gls [PROGRAM]   (goal: under 1000 ms)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
file=${1:?usage: first-paint.sh FILE.gls [PROGRAM]}
program=${2:-$here/build-release/src/app/lexicor}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A fresh settings folder that has seen a run before: no first-run question and no
# stored placement stand in the way.
mkdir -p "$home/Alder Fen Studios/Lexicor"
printf 'lexicor-settings 1\n[Software\\Alder Fen Studios\\Lexicor\\misc]\nautoOpen = binary32:0\n' \
    >"$home/Alder Fen Studios/Lexicor/settings.conf"
start=$(date +%s%3N)
painted=$(HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    LEXICOR_REPORT_FIRST_PAINT=1 "$program" "$file" | sed -n 's/^first paint: //p')
end=$(date +%s%3N)
[ -n "$painted" ] || { echo "first-paint: the program reported no paint" >&2; exit 1; }
echo "start to first paint: $((painted - start)) ms (goal under 1000 ms); whole run: $((end - start)) ms"
