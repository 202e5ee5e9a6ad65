#pragma once

#include <string>
#include <string_view>

namespace lexicor::text {

// UTF-8 and UTF-16 for the places where the core meets the outside world as UTF-8
// (terminal output, the settings file, resource files). Ill-formed input becomes
// U+FFFD; nothing is dropped silently.
std::string toUtf8(std::u16string_view s);
std::u16string fromUtf8(std::string_view s);

} // namespace lexicor::text
