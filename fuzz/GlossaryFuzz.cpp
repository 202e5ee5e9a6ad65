// Loads arbitrary bytes as a glossary file; whatever loads must save and load again
// to the same list, in a single-byte and in a multi-byte ANSI code page, and must load
// the same on two threads as on one.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "FuzzSupport.h"
#include "GlossaryRoundTrip.h"
#include "files/ReadAhead.h"

namespace {

void checkReadAheadLoadsTheSame(const std::filesystem::path& input) {
    using namespace lexicor;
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = lexicor::fuzz::inputFile("input.gls", data, size);
    const auto output = lexicor::fuzz::workFolder() / "output.gls";
    // A single-byte code page and one with lead bytes.
    lexicor::fuzz::checkGlossaryRoundTrip(input, output, 1252);
    lexicor::fuzz::checkGlossaryRoundTrip(input, output, 932);
    checkReadAheadLoadsTheSame(input);
    return 0;
}
