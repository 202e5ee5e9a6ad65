#include "model/TextRules.h"

#include <algorithm>
#include <vector>

#include "text/CharClass.h"

namespace lexicor {
namespace {

constexpr std::u16string_view kJoin = u" * ";

struct Found {
    int pos = -1;
    int end = -1;
};

// Every code unit through the platform's lower-case mapping, built once, so that a
// search folds a character by a look-up instead of a call.
const char16_t* lowerTable() {
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> map(0x10000);
        for (std::size_t c = 0; c < map.size(); ++c) {
            map[c] = text::toLower(static_cast<char16_t>(c));
        }
        return map;
    }();
    return table.data();
}

bool letterAt(std::u16string_view text, std::size_t i) {
    return i < text.size() && text::isLetter(text[i]);
}

// The search proper on already lower-cased copies; startTest is off for the part of
// a wildcard pattern after its first "*", which continues a match already begun.
Found find(std::u16string_view text, std::u16string_view pattern, std::size_t start, bool wildcards,
           bool wholeWord, bool startTest) {
    std::u16string_view head = pattern;
    std::u16string_view rest;
    bool hasRest = false;
    if (wildcards) {
        while (!head.empty() && head.front() == u'*') {
            head.remove_prefix(1);
        }
        while (!head.empty() && head.back() == u'*') {
            head.remove_suffix(1);
        }
        const std::size_t star = head.find(u'*');
        if (star != std::u16string_view::npos) {
            rest = head.substr(star + 1);
            head = head.substr(0, star);
            hasRest = true;
        }
    }
    if (text.size() < head.size()) {
        return {};
    }
    const std::size_t last = text.size() - head.size();
    for (std::size_t i = start; i <= last; ++i) {
        if (wildcards) {
            // Jump to the next place where the first character can match.
            if (!head.empty() && head.front() != u'?') {
                i = text.find(head.front(), i);
                if (i == std::u16string_view::npos || i > last) {
                    return {};
                }
            }
            bool match = true;
            for (std::size_t k = 0; k < head.size() && match; ++k) {
                match = head[k] == u'?' || head[k] == text[i + k];
            }
            if (!match) {
                continue;
            }
        } else {
            i = text.find(head, i);
            if (i == std::u16string_view::npos || i > last) {
                return {};
            }
        }
        if (wholeWord && startTest && i > 0 && letterAt(text, i - 1)) {
            continue;
        }
        if (wholeWord && !hasRest && letterAt(text, i + head.size())) {
            continue;
        }
        if (!hasRest) {
            return {static_cast<int>(i), static_cast<int>(i + head.size()) - 1};
        }
        const Found inner = find(text, rest, i + head.size(), true, wholeWord, false);
        if (inner.pos < 0) {
            return {};
        }
        return {static_cast<int>(i), inner.end};
    }
    return {};
}

// find without wildcards for a pattern that is not empty, comparing each character of
// text through fold (the case mapping or none) where it stands: a search over a whole
// glossary then neither copies nor lower-cases the texts first.
template <class Fold>
Found findPlain(std::u16string_view text, std::u16string_view pattern, std::size_t start,
                bool wholeWord, Fold fold) {
    const std::size_t n = text.size();
    const std::size_t m = pattern.size();
    if (n < m) {
        return {};
    }
    const char16_t first = pattern.front();
    for (std::size_t i = start; i + m <= n; ++i) {
        if (fold(text[i]) != first) {
            continue;
        }
        std::size_t k = 1;
        while (k < m && fold(text[i + k]) == pattern[k]) {
            ++k;
        }
        if (k < m) {
            continue;
        }
        if (wholeWord && ((i > 0 && text::isLetter(fold(text[i - 1]))) ||
                          (i + m < n && text::isLetter(fold(text[i + m]))))) {
            continue;
        }
        return {static_cast<int>(i), static_cast<int>(i + m) - 1};
    }
    return {};
}

// The same rule as text::isAsciiControl, inline for the loops over whole words.
bool isControl(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

bool isNormalText(std::u16string_view s) {
    if (s.empty()) {
        return true;
    }
    if (s.front() == u' ' || s.back() == u' ') {
        return false;
    }
    char16_t previous = 0;
    for (const char16_t c : s) {
        if (isControl(c) || (c == u' ' && previous == u' ')) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool isNormalWord(std::u16string_view s) {
    const std::size_t n = s.size();
    if (n == 0) {
        return true;
    }
    if (s.front() == u' ' || s.back() == u' ') {
        return false;
    }
    // One pass, as a load tests every word it reads; most characters take the first
    // test only. Each test below holds on its own: one that looks past a fault found
    // later in the word still fails it.
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (!mayNeedNormalizing(c)) {
            continue;
        }
        if (isControl(c)) {
            return false;
        }
        if (c == u' ') {
            // Not the first character, as the edges were tested above.
            if (s[i - 1] == u' ') {
                return false;
            }
        } else if (c == u'*') {
            // Only the joint " * " between two alternatives that are not empty.
            if (i < 2 || i + 2 >= n || s[i - 1] != u' ' || s[i + 1] != u' ' || s[i - 2] == u'*' ||
                s[i + 2] == u'*') {
                return false;
            }
        } else {
            // An empty comment would be removed.
            std::size_t j = i + 1;
            while (j < n && s[j] == u' ') {
                ++j;
            }
            if (j < n && s[j] == u']') {
                return false;
            }
        }
    }
    return true;
}

void normalizeText(std::u16string& s) {
    if (isNormalText(s)) {
        return;
    }
    for (char16_t& c : s) {
        if (text::isAsciiControl(c)) {
            c = u' ';
        }
    }
    const auto newEnd = std::unique(s.begin(), s.end(),
                                    [](char16_t a, char16_t b) { return a == u' ' && b == u' '; });
    s.erase(newEnd, s.end());
    if (!s.empty() && s.front() == u' ') {
        s.erase(0, 1);
    }
    if (!s.empty() && s.back() == u' ') {
        s.pop_back();
    }
}

std::u16string normalizedText(std::u16string_view s) {
    std::u16string out(s);
    normalizeText(out);
    return out;
}

bool splitFirst(std::u16string& s, std::u16string_view separator, std::u16string& token) {
    const std::size_t at = separator.empty() ? std::u16string::npos : s.find(separator);
    if (at == std::u16string::npos) {
        token = std::move(s);
        s.clear();
        return false;
    }
    token.assign(s, 0, at);
    s.erase(0, at + separator.size());
    return true;
}

void removeEmptyComments(std::u16string& s) {
    for (std::size_t pos = s.size(); pos-- > 0;) {
        if (s[pos] != u'[') {
            continue;
        }
        const std::size_t close = s.find(u']', pos + 1);
        if (close == std::u16string::npos) {
            continue;
        }
        const bool onlySpaces = std::all_of(s.begin() + static_cast<std::ptrdiff_t>(pos) + 1,
                                            s.begin() + static_cast<std::ptrdiff_t>(close),
                                            [](char16_t c) { return c == u' '; });
        if (onlySpaces) {
            s.erase(pos, close - pos + 1);
        }
    }
}

std::vector<std::u16string> splitAlternatives(std::u16string_view s) {
    std::vector<std::u16string> alternatives;
    std::u16string token;
    // Scanned by position: a word of many alternatives must not be copied once per
    // alternative.
    for (std::size_t start = 0; start < s.size();) {
        std::size_t star = s.find(u'*', start);
        if (star == std::u16string_view::npos) {
            star = s.size();
        }
        token.assign(s.substr(start, star - start));
        start = star + 1;
        // Controls become spaces first, so "[<TAB>]" is an empty comment now and not
        // only when the stored word is parsed again.
        for (char16_t& c : token) {
            if (text::isAsciiControl(c)) {
                c = u' ';
            }
        }
        removeEmptyComments(token);
        normalizeText(token);
        if (!token.empty()) {
            alternatives.push_back(std::move(token));
            token.clear();
        }
    }
    return alternatives;
}

std::u16string joinAlternatives(const std::vector<std::u16string>& alternatives) {
    std::u16string out;
    for (const std::u16string& alternative : alternatives) {
        if (!out.empty()) {
            out += kJoin;
        }
        out += alternative;
    }
    return out;
}

std::u16string normalizeWordText(std::u16string_view s) {
    return joinAlternatives(splitAlternatives(s));
}

std::u16string stripComments(std::u16string_view s) {
    std::u16string out(s);
    std::size_t pos = out.size();
    for (;;) {
        const std::size_t open = out.rfind(u'[', pos);
        if (open == std::u16string::npos) {
            break;
        }
        const std::size_t close = out.find(u']', open + 1);
        if (close == std::u16string::npos) {
            break;
        }
        out.erase(open, close - open + 1);
        pos = open;
    }
    return normalizeWordText(out);
}

int textFind(std::u16string_view text, std::u16string_view pattern, int start, bool ignoreCase,
             bool wildcards, bool wholeWord, int* outEnd) {
    return TextMatcher(pattern, ignoreCase, wildcards, wholeWord).find(text, start, outEnd);
}

TextMatcher::TextMatcher(std::u16string_view pattern, bool ignoreCase, bool wildcards,
                         bool wholeWord)
    : m_pattern(ignoreCase ? toLowerText(pattern) : std::u16string(pattern)), m_lower(lowerTable()),
      m_ignoreCase(ignoreCase), m_wildcards(wildcards), m_wholeWord(wholeWord) {}

int TextMatcher::find(std::u16string_view text, int start, int* outEnd) {
    const auto from = static_cast<std::size_t>(std::max(start, 0));
    Found found;
    if (!m_wildcards && !m_pattern.empty()) {
        const char16_t* lower = m_lower;
        found = m_ignoreCase
                    ? findPlain(text, m_pattern, from, m_wholeWord,
                                [lower](char16_t c) { return lower[c]; })
                    : findPlain(text, m_pattern, from, m_wholeWord, [](char16_t c) { return c; });
    } else {
        if (m_ignoreCase) {
            const char16_t* lower = m_lower;
            m_buffer.resize(text.size());
            std::transform(text.begin(), text.end(), m_buffer.begin(),
                           [lower](char16_t c) { return lower[c]; });
            text = m_buffer;
        }
        found = lexicor::find(text, m_pattern, from, m_wildcards, m_wholeWord, true);
    }
    if (found.pos >= 0 && outEnd) {
        *outEnd = found.end;
    }
    return found.pos;
}

int replaceAll(std::u16string& s, std::u16string_view find, std::u16string_view replacement,
               bool ignoreCase) {
    if (find.empty()) {
        return 0;
    }
    // The lower-cased copy is kept in step with s; case mapping keeps the length.
    std::u16string lowered;
    std::u16string lowerFind;
    std::u16string lowerReplacement;
    if (ignoreCase) {
        lowered = toLowerText(s);
        lowerFind = toLowerText(find);
        lowerReplacement = toLowerText(replacement);
        find = lowerFind;
    }
    std::u16string& haystack = ignoreCase ? lowered : s;
    int count = 0;
    std::size_t pos = 0;
    while ((pos = haystack.find(find, pos)) != std::u16string::npos) {
        if (ignoreCase) {
            lowered.replace(pos, find.size(), lowerReplacement);
        }
        s.replace(pos, find.size(), replacement);
        pos += replacement.size();
        ++count;
    }
    return count;
}

std::u16string toLowerText(std::u16string_view s) {
    return text::toLower(s);
}

} // namespace lexicor
