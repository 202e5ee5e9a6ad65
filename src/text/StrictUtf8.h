#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexicor::text {

// Strict UTF-8 for the readers of our own text formats, which refuse a damaged text
// instead of repairing it: no overlong forms, no surrogates, nothing above U+10FFFF.
// Returns the bytes taken by the sequence at `at`, or 0 when it is ill-formed.
std::size_t decodeUtf8Strict(std::string_view s, std::size_t at, char32_t& out);

// How many bytes from the start of s are whole sequences that decodeUtf8Strict takes.
// A sequence that the end of s cuts short stops the count too, so a caller that reads
// a file in blocks can check the next block from there.
std::size_t wellFormedUtf8Length(std::string_view s);

// Whether bytes without a byte-order mark can be taken as UTF-8 rather than ANSI.
inline bool isWellFormedUtf8(std::string_view s) {
    return wellFormedUtf8Length(s) == s.size();
}

void appendUtf16(std::u16string& out, char32_t c);

// The text as UTF-8; a lone surrogate, which UTF-8 cannot carry, becomes U+FFFD.
void appendUtf8(std::string& out, char32_t c);

} // namespace lexicor::text
