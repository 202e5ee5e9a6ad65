#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace lexicor {

// The byte-to-character table of a single-byte ANSI code page and its inverse, built
// from the text/ conversions so both directions give exactly their results. Streams
// convert line by line through it instead of calling a converter for every line.
struct AnsiTable {
    std::array<char16_t, 256> toWide{};
    // The byte of each character, or -1 when the code page has none.
    std::unique_ptr<std::array<std::int16_t, 65536>> toByte;
    // Every character below 0x80 is its own byte both ways, so runs of them convert
    // without a lookup.
    bool asciiIsItself = false;

    int byteOf(char16_t c) const { return (*toByte)[c]; }
    // Writes the bytes of s to out (room for s.size() bytes); false when a character
    // has no byte, and what out then holds is meaningless. Inline: a save calls it
    // for every line.
    bool encode(std::u16string_view s, unsigned char* out) const {
        const char16_t* const in = s.data();
        const std::size_t n = s.size();
        std::size_t i = 0;
        if (asciiIsItself && std::endian::native == std::endian::little) {
            // Four units at a time in a 64-bit word: when all are ASCII their low
            // bytes are the bytes to write.
            constexpr std::uint64_t kHighBits = 0xFF80FF80FF80FF80u;
            for (; i + 4 <= n; i += 4) {
                std::uint64_t units;
                std::memcpy(&units, in + i, sizeof units);
                if ((units & kHighBits) != 0) {
                    if (!encodeEach(in + i, 4, out + i)) {
                        return false;
                    }
                    continue;
                }
                units = (units | units >> 8) & 0x0000FFFF0000FFFFu;
                const auto bytes = static_cast<std::uint32_t>(units | units >> 16);
                std::memcpy(out + i, &bytes, sizeof bytes);
            }
        }
        return encodeEach(in + i, n - i, out + i);
    }

private:
    bool encodeEach(const char16_t* in, std::size_t n, unsigned char* out) const {
        const std::int16_t* const bytes = toByte->data();
        for (std::size_t i = 0; i < n; ++i) {
            const int b = bytes[in[i]];
            if (b < 0) {
                return false;
            }
            out[i] = static_cast<unsigned char>(b);
        }
        return true;
    }
};

// The table of a code page (0: the active one), or nullptr for a multi-byte code page.
// Tables are built once and live until the program ends.
const AnsiTable* ansiTable(unsigned codePage);

} // namespace lexicor
