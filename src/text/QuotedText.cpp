#include "text/QuotedText.h"

#include <charconv>
#include <cstdio>

#include "text/StrictUtf8.h"

namespace lexicor::text {

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

bool isSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

const char* escapeOf(char16_t c) {
    switch (c) {
    case u'\n':
        return "\\n";
    case u'\r':
        return "\\r";
    case u'\t':
        return "\\t";
    case u'"':
        return "\\\"";
    case u'\\':
        return "\\\\";
    default:
        return nullptr;
    }
}

// The unit that a one-letter escape stands for, or 0 for an unknown one.
char16_t unescaped(char e) {
    switch (e) {
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case '"':
        return u'"';
    case '\\':
        return u'\\';
    default:
        return 0;
    }
}

} // namespace

std::string quoteText(std::u16string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (const char* escape = escapeOf(c)) {
            out += escape;
            continue;
        }
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isControl(c) || isSurrogate(c)) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(c));
            out += buffer;
        } else {
            appendUtf8(out, c);
        }
    }
    out += '"';
    return out;
}

QuotedText readQuotedText(std::string_view s) {
    QuotedText result;
    const auto fail = [&](std::string_view fault) {
        result.fault = fault;
        return result;
    };
    if (s.empty() || s.front() != '"') {
        return fail("a text must stand in double quotes");
    }
    std::u16string& out = result.text;
    for (std::size_t i = 1; i < s.size();) {
        const char c = s[i];
        if (c == '"') {
            result.rest = s.substr(i + 1);
            return result;
        }
        if (c != '\\') {
            char32_t code = 0;
            const std::size_t taken = decodeUtf8Strict(s, i, code);
            if (taken == 0) {
                return fail("the text is not valid UTF-8");
            }
            appendUtf16(out, code);
            i += taken;
            continue;
        }
        if (i + 1 >= s.size()) {
            return fail("a text must not end in a backslash");
        }
        const char e = s[i + 1];
        i += 2;
        if (e == 'u') {
            unsigned unit = 0;
            const char* digits = s.data() + i;
            const auto [end, ec] =
                i + 4 <= s.size() ? std::from_chars(digits, digits + 4, unit, 16)
                                  : std::from_chars_result{digits, std::errc::invalid_argument};
            if (ec != std::errc() || end != digits + 4) {
                return fail("\\u takes four hexadecimal digits");
            }
            out.push_back(static_cast<char16_t>(unit));
            i += 4;
        } else if (const char16_t unit = unescaped(e)) {
            out.push_back(unit);
        } else {
            return fail("unknown escape; use \\n, \\r, \\t, \\\", \\\\ or \\uXXXX");
        }
    }
    return fail("the closing double quote is missing");
}

} // namespace lexicor::text
