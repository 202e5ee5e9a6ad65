#pragma once

#include <string_view>

namespace lexicor::text {

// Helpers for our own line-based text files (resources, settings).

// Spaces and tabs are the blanks of those files.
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

// Hands out the lines of a text one by one, each without its LF or CR LF. A text that
// ends in a line end has a last, empty line, so line numbers in messages stay right.
class Lines {
public:
    explicit Lines(std::string_view text) : m_rest(text) {}

    bool next(std::string_view& line) {
        if (m_done) {
            return false;
        }
        const auto nl = m_rest.find('\n');
        line = m_rest.substr(0, nl);
        if (nl == std::string_view::npos) {
            m_done = true;
        } else {
            m_rest.remove_prefix(nl + 1);
        }
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return true;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
};

} // namespace lexicor::text
