#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lexicor {

// Turns a count or a percentage into the text that fills a "%s". The terminal and
// the tests write plain decimals; the windows pass the locale's count format.
using CountText = std::function<std::u16string(long long)>;

std::u16string decimalText(long long n);

// Fills a string-table template: each "%s" takes the next argument (the empty text
// once they run out, so a placeholder never shows), "%%" becomes "%", and every
// other "%" stays as it is, since quiz texts also hold variables such as "%word".
std::u16string fillTemplate(std::u16string_view pattern,
                            std::initializer_list<std::u16string_view> args);

} // namespace lexicor
