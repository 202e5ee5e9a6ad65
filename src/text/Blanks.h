#pragma once

#include <string_view>

namespace lexicor::text {

// Spaces and tabs, the blanks of our line-based text files (resources, settings).
inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace lexicor::text
