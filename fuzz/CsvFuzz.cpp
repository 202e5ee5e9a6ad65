// Loads arbitrary bytes as a CSV and as a TSV file; whatever loads must save in the
// same format and load again to the same list.

#include <cstddef>
#include <cstdint>

#include "ForeignRoundTrip.h"
#include "text/CodePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bytes that are not UTF-8 are read in the ANSI code page.
    lexicor::text::setActiveAnsiCodePage(1252);
    lexicor::fuzz::checkForeignRoundTrip("input.csv", "output.csv", lexicor::LoadResult::Csv, data,
                                         size);
    lexicor::fuzz::checkForeignRoundTrip("input.tsv", "output.tsv", lexicor::LoadResult::Csv, data,
                                         size);
    return 0;
}
