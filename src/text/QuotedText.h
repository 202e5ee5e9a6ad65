#pragma once

#include <string>
#include <string_view>

namespace lexicor::text {

// A text in double quotes as our own line-based files (resources, settings) write it:
// UTF-8 between the quotes, with the escapes \n, \r, \t, \", \\ and \uXXXX (one UTF-16
// unit in four hexadecimal digits, so control characters and lone surrogates survive
// a round trip). Any other backslash is an error.

// The text quoted; control characters other than LF, CR and TAB, and lone surrogates,
// are written as \uXXXX.
std::string quoteText(std::u16string_view text);

struct QuotedText {
    std::u16string text;
    std::string_view rest;  // what follows the closing quote
    std::string_view fault; // why the text could not be read; empty when it was
};

// Reads the quoted text at the start of `s`, strictly: damaged UTF-8, an unknown
// escape or a missing closing quote is a fault.
QuotedText readQuotedText(std::string_view s);

} // namespace lexicor::text
