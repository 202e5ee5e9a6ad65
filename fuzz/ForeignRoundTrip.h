#pragma once

#include <cstdio>
#include <cstdlib>

#include "FuzzSupport.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"

namespace lexicor::fuzz {

// Loads the bytes under `inName`; whatever loads in the format (result `format`) must
// save under `outName`, in the same format, and load again to the same header and
// entries. Other contents go to the readers of their own targets.
inline void checkForeignRoundTrip(const char* inName, const char* outName, LoadResult format,
                                  const std::uint8_t* data, std::size_t size) {
    const auto input = inputFile(inName, data, size);
    const auto output = workFolder() / outName;
    WordList first;
    const LoadResult result = loadGlossary(first, input);
    if (result != format) {
        return;
    }
    if (!saveGlossary(first, output, false, false)) {
        std::abort();
    }
    WordList second;
    if (loadGlossary(second, output) != format || !(second.header() == first.header()) ||
        !(second.entries() == first.entries())) {
        std::fprintf(stderr, "round trip changed the list: %d entries before, %d after\n",
                     first.count(), second.count());
        std::abort();
    }
}

} // namespace lexicor::fuzz
