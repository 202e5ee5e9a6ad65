#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// The column codes of a table: what each shown column holds.
enum TableColumnCode : int {
    kColumnNumber = 0,
    kColumnWord1 = 1,
    kColumnWord2 = 2,
    kColumnNote = 3,
    kColumnEmpty1 = 4,
    kColumnEmpty2 = 5,
    kColumnEmptyNote = 6,
};
inline constexpr int kColumnCodeCount = 7;

// The stored "columns" text: one decimal code per line. Each line is trimmed; text
// that is not a number counts as 0 (so an empty line shows the number column), and a
// code outside 0 .. 6 is dropped. A code may come more than once.
std::vector<int> parseColumnCodes(std::u16string_view text);
std::u16string joinColumnCodes(const std::vector<int>& codes);

// The caption of a code in the column lists: the piece of the caption string for
// it, with "%1" and "%2" replaced by the language names.
std::u16string columnCaption(int code, std::u16string_view language1,
                             std::u16string_view language2);

} // namespace lexicor
