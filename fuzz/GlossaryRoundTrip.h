#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "files/GlossaryFile.h"
#include "files/ReadAhead.h"
#include "model/WordList.h"
#include "text/CodePage.h"

namespace lexicor::fuzz {

// Loads `input` under one ANSI code page; anything loaded must survive a save as a
// glossary and a second load unchanged. False when the input did not load.
inline bool checkGlossaryRoundTrip(const std::filesystem::path& input,
                                   const std::filesystem::path& output, unsigned codePage) {
    text::setActiveAnsiCodePage(codePage);
    WordList first;
    if (loadGlossary(first, input) == LoadResult::Failed) {
        return false;
    }
    GlossaryFileInfo written;
    if (!saveGlossary(first, output, false, false, &written)) {
        std::abort();
    }
    WordList second;
    GlossaryFileInfo read;
    if (loadGlossary(second, output, nullptr, &read) != LoadResult::Native || !(second == first) ||
        read.format != written.format || read.encoding != written.encoding) {
        std::fprintf(stderr,
                     "code page %u: round trip changed the list: %d entries before, %d after\n",
                     codePage, first.count(), second.count());
        std::abort();
    }
    return true;
}

// `input` must load the same on two threads as on one.
inline void checkReadAheadLoadsTheSame(const std::filesystem::path& input) {
    text::setActiveAnsiCodePage(1252);
    setReadAheadSize(std::numeric_limits<std::uint64_t>::max());
    WordList one;
    const LoadResult oneResult = loadGlossary(one, input);
    setReadAheadSize(0);
    WordList two;
    const LoadResult twoResult = loadGlossary(two, input);
    setReadAheadSize(kDefaultReadAheadSize);
    if (twoResult != oneResult || !(two == one) || two.isSaved() != one.isSaved()) {
        std::fprintf(stderr, "two threads loaded %d entries, one thread %d\n", two.count(),
                     one.count());
        std::abort();
    }
}

} // namespace lexicor::fuzz
