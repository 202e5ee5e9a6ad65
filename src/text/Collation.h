#pragma once

#include <string>
#include <string_view>

namespace lexicor::text {

// Case-insensitive comparison under Swedish rules: å, ä and ö follow z, case is
// ignored, accents are not. One collator is built on first use and shared; it is
// safe to use from several threads at once.
int compareNoCase(std::u16string_view a, std::u16string_view b);

// A byte string whose ordinal order equals the order of compareNoCase; compare
// keys with std::string's operator< (or memcmp) to sort many texts quickly.
std::string sortKeyNoCase(std::u16string_view s);
// The same key appended to out, for building many keys in one buffer.
void appendSortKeyNoCase(std::u16string_view s, std::string& out);

// Compares at most n characters case-insensitively, character by character after
// lower-casing; a shorter string compares as if it ended in a NUL character.
int compareNoCasePrefix(std::u16string_view a, std::u16string_view b, std::size_t n);

} // namespace lexicor::text
