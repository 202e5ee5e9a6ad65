// Loads arbitrary bytes as a glossary file; whatever loads must save and load again
// to the same list, in a single-byte and in a multi-byte ANSI code page, and must load
// the same on two threads as on one.

#include <cstdint>

#include "FuzzSupport.h"
#include "GlossaryRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = lexicor::fuzz::inputFile("input.gls", data, size);
    const auto output = lexicor::fuzz::workFolder() / "output.gls";
    // A single-byte code page and one with lead bytes.
    lexicor::fuzz::checkGlossaryRoundTrip(input, output, 1252);
    lexicor::fuzz::checkGlossaryRoundTrip(input, output, 932);
    lexicor::fuzz::checkReadAheadLoadsTheSame(input);
    return 0;
}
