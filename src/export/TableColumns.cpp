#include "export/TableColumns.h"

#include "export/TableText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {
namespace {

// Leading digits as atoi reads them after the trim: "12x" is 12, "x" is 0.
int leadingNumber(std::u16string_view s) {
    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9' && value < 1000000; ++i) {
        value = value * 10 + (s[i] - u'0');
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

std::vector<int> parseColumnCodes(std::u16string_view text) {
    std::vector<int> codes;
    for (std::u16string_view piece : splitPieces(text)) {
        const int code = leadingNumber(trimWhite(piece));
        if (code >= 0 && code < kColumnCodeCount) {
            codes.push_back(code);
        }
    }
    return codes;
}

std::u16string joinColumnCodes(const std::vector<int>& codes) {
    std::u16string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            text += u'\n';
        }
        for (char c : std::to_string(codes[i])) {
            text += static_cast<char16_t>(c);
        }
    }
    return text;
}

std::u16string columnCaption(int code, std::u16string_view language1,
                             std::u16string_view language2) {
    const std::u16string captions = loadString(strings::kTableColumnCaptions);
    const std::vector<std::u16string_view> pieces = splitPieces(captions);
    if (code < 0 || code >= static_cast<int>(pieces.size())) {
        return {};
    }
    std::u16string caption(pieces[code]);
    replaceAll(caption, u"%1", language1);
    replaceAll(caption, u"%2", language2);
    return caption;
}

} // namespace lexicor
