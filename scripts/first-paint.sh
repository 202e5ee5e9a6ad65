#!/bin/sh
# Measures the start-up and the exit of the program as a whole process: the time from
# launching it with a glossary to the first paint of the list with its rows, as the
# program reports it with LEXICOR_REPORT_FIRST_PAINT, and from its quit to the end of
# the process. It quits right after the paint, or STAY_MS milliseconds later (to
# measure the exit once the speech service has answered). Build Release first.
# Usage: [STAY_MS=N] scripts/first-paint.sh FILE.gls [PROGRAM]
#   (goals: under 1000 ms to the first paint, about 100 ms from the quit to the end)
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
report=$(HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    LEXICOR_REPORT_FIRST_PAINT=1 LEXICOR_STAY_AFTER_FIRST_PAINT=${STAY_MS:-0} \
    "$program" "$file")
end=$(date +%s%3N)
painted=$(echo "$report" | sed -n 's/^first paint: //p')
quit=$(echo "$report" | sed -n 's/^quit: //p')
[ -n "$painted" ] && [ -n "$quit" ] || { echo "first-paint: the program reported no paint" >&2; exit 1; }
echo "start to first paint: $((painted - start)) ms (goal under 1000 ms);" \
    "quit to exit: $((end - quit)) ms; whole run: $((end - start)) ms"
