#include "text/CharClass.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace lexicor::text {

bool isLetter(char16_t c) {
    return !U16_IS_SURROGATE(c) && u_isalpha(c);
}

bool isAsciiControl(char16_t c) {
    // The controls below 128 (category Cc), without a call into ICU per character.
    return c < 0x20 || c == 0x7F;
}

char16_t toLower(char16_t c) {
    if (c < 128) {
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    }
    if (U16_IS_SURROGATE(c)) {
        return c;
    }
    const UChar32 lower = u_tolower(c);
    return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}

std::u16string toLower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) {
        c = toLower(c);
    }
    return out;
}

} // namespace lexicor::text
