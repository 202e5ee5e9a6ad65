#pragma once

#include <string_view>

namespace lexicor {

// Whether a text names a language: an ISO 639 code ("sv", "swe") or a language's name
// in Swedish, in English or in itself ("Svenska", "Swedish"), in any letter case.
// How a spreadsheet's first row is told from a row of words.
bool namesLanguage(std::u16string_view s);

} // namespace lexicor
