#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// Small text operations of the table output.

// The pieces of a text split at "\n"; an empty text is one empty piece.
std::vector<std::u16string_view> splitPieces(std::u16string_view text);
// Without leading and trailing spaces, tabs and line ends.
std::u16string_view trimWhite(std::u16string_view s);
void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to);
// The text appended with every `from` in it as `to`, as replaceAll would leave it.
void appendReplaced(std::u16string& out, std::u16string_view text, std::u16string_view from,
                    std::u16string_view to);
// The character entity of an ampersand, less-than or greater-than; empty for any
// other character.
constexpr std::u16string_view htmlEntityOf(char16_t c) {
    switch (c) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    default:
        return {};
    }
}
// Ampersand, less-than and greater-than as character entities.
void appendEscapedHtml(std::u16string& out, std::u16string_view text);
// A string-table pattern whose "%s" and "%d" each take the next argument.
std::u16string formatPattern(std::u16string_view pattern,
                             std::initializer_list<std::u16string_view> args);
// A stored colour (0x00BBGGRR) as six upper-case hex digits, red first.
std::u16string colorHex(std::uint32_t color);

} // namespace lexicor
