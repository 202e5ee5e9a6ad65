#pragma once

#include <string_view>

// Names shared by the KVTML reader and writer.
namespace lexicor::kvtml {

// Lexicor's "known" flag of a translation. Other programs ignore attributes they do
// not know, so the flag survives a round trip through them only as far as they keep
// the element.
inline constexpr const char* kFlagAttribute = "lexicor-flag";

// How the glossary separates the alternatives of a word.
inline constexpr std::u16string_view kAlternativeSeparator = u" * ";

} // namespace lexicor::kvtml
