#!/bin/sh
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each once over
# its seed corpus, fuzz/corpus/NAME for target NameFuzz. This replays the seeds
# under the sanitizers; it does not fuzz.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build-fuzz"
"$here/scripts/build.sh" fuzz

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for source in "$here"/fuzz/*Fuzz.cpp; do
    target=$(basename "$source" .cpp)
    corpus="$here/fuzz/corpus/$(basename "$target" Fuzz | tr '[:upper:]' '[:lower:]')"
    if [ ! -d "$corpus" ]; then
        echo "fuzz-replay: $target has no seed corpus $corpus" >&2
        exit 1
    fi
    echo "fuzz-replay: $target over $corpus"
    # Files as arguments make libFuzzer run each input once and stop.
    "$build/fuzz/$target" "$corpus"/*
done
