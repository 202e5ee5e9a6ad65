#pragma once

#include <string>
#include <string_view>

namespace lexicor::text {

// Character classes and case mapping of single UTF-16 units, as the word rules
// use them. Surrogate halves are neither letters nor controls and map to themselves.
bool isLetter(char16_t c);
// True only for control characters below 128; characters from 128 up never count.
bool isAsciiControl(char16_t c);
char16_t toLower(char16_t c);
std::u16string toLower(std::u16string_view s);

} // namespace lexicor::text
