// Reads arbitrary bytes as the word pairs of a WordQuiz file, after its first line and
// its [Vocabulary] line, so that every input reaches the pair reader. Such a file
// always loads, and what it loads must save as a glossary and load again unchanged,
// and load the same on two threads as on one.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "GlossaryRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes = "WordQuiz\r\n[Vocabulary]\r\n";
    bytes.append(reinterpret_cast<const char*>(data), size);
    const auto input = lexicor::fuzz::inputFile(
        "input.wql", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto output = lexicor::fuzz::workFolder() / "output.gls";
    // A single-byte code page and one with lead bytes.
    for (const unsigned codePage : {1252u, 932u}) {
        if (!lexicor::fuzz::checkGlossaryRoundTrip(input, output, codePage)) {
            std::abort();
        }
    }
    lexicor::fuzz::checkReadAheadLoadsTheSame(input);
    return 0;
}
