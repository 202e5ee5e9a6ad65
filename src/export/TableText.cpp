#include "export/TableText.h"

#include "quiz/QuizText.h"

namespace lexicor {

std::vector<std::u16string_view> splitPieces(std::u16string_view text) {
    std::vector<std::u16string_view> pieces;
    for (;;) {
        const auto nl = text.find(u'\n');
        pieces.push_back(text.substr(0, nl));
        if (nl == std::u16string_view::npos) {
            return pieces;
        }
        text.remove_prefix(nl + 1);
    }
}

std::u16string_view trimWhite(std::u16string_view s) {
    const auto white = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    };
    while (!s.empty() && white(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && white(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    if (from.empty()) {
        return;
    }
    for (auto pos = text.find(from); pos != std::u16string::npos;
         pos = text.find(from, pos + to.size())) {
        text.replace(pos, from.size(), to);
    }
}

void appendReplaced(std::u16string& out, std::u16string_view text, std::u16string_view from,
                    std::u16string_view to) {
    if (from.empty()) {
        out += text;
        return;
    }
    for (auto pos = text.find(from); pos != std::u16string_view::npos; pos = text.find(from)) {
        out += text.substr(0, pos);
        out += to;
        text.remove_prefix(pos + from.size());
    }
    out += text;
}

void appendEscapedHtml(std::u16string& out, std::u16string_view text) {
    for (char16_t c : text) {
        if (const std::u16string_view entity = htmlEntityOf(c); !entity.empty()) {
            out += entity;
        } else {
            out += c;
        }
    }
}

std::u16string formatPattern(std::u16string_view pattern,
                             std::initializer_list<std::u16string_view> args) {
    std::u16string uniform(pattern);
    replaceAll(uniform, u"%d", u"%s");
    return fillTemplate(uniform, args);
}

std::u16string colorHex(std::uint32_t color) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string hex;
    for (int shift : {0, 8, 16}) {
        const unsigned byte = (color >> shift) & 0xFF;
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

} // namespace lexicor
