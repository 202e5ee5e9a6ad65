#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace lexicor {

// The byte-to-character table of a single-byte ANSI code page and its inverse, built
// from the text/ conversions so both directions give exactly their results. Streams
// convert line by line through it instead of calling a converter for every line.
struct AnsiTable {
    std::array<char16_t, 256> toWide{};
    // The byte of each character, or -1 when the code page has none.
    std::unique_ptr<std::array<std::int16_t, 65536>> toByte;

    int byteOf(char16_t c) const { return (*toByte)[c]; }
};

// The table of a code page (0: the active one), or nullptr for a multi-byte code page.
// Tables are built once and live until the program ends.
const AnsiTable* ansiTable(unsigned codePage);

} // namespace lexicor
