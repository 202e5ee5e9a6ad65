// Loads arbitrary bytes as a glossary file; whatever loads must save and load again
// to the same list, in a single-byte and in a multi-byte ANSI code page.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"
#include "text/CodePage.h"

namespace {

// Loads the input under one ANSI code page; anything loaded must survive a save and
// a second load unchanged.
void roundTrip(const std::filesystem::path& input, const std::filesystem::path& output,
               unsigned codePage) {
    using namespace lexicor;
    text::setActiveAnsiCodePage(codePage);
    WordList first;
    if (loadGlossary(first, input) == LoadResult::Failed) {
        return;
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = lexicor::fuzz::inputFile("input.gls", data, size);
    const auto output = lexicor::fuzz::workFolder() / "output.gls";
    // A single-byte code page and one with lead bytes.
    roundTrip(input, output, 1252);
    roundTrip(input, output, 932);
    return 0;
}
