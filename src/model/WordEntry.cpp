#include "model/WordEntry.h"

#include <utility>

#include "model/TextRules.h"
#include "text/Collation.h"

namespace lexicor {

WordEntry::WordEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                     bool flag1, bool flag2) {
    m_text[0] = word1;
    m_text[1] = word2;
    parse(0);
    parse(1);
    setNote(note);
    m_flagged[0] = flag1;
    m_flagged[1] = flag2;
}

void WordEntry::parse(int lang) {
    m_alternatives[lang] = splitAlternatives(m_text[lang]);
    m_text[lang] = joinAlternatives(m_alternatives[lang]);
}

void WordEntry::setWord(int lang, std::u16string_view text) {
    m_text[lang] = text;
    parse(lang);
}

void WordEntry::setNote(std::u16string_view text) {
    m_text[2] = text;
    normalizeText(m_text[2]);
}

void WordEntry::cycleFlags() {
    const int v = (m_flagged[0] ? 1 : 0) + (m_flagged[1] ? 2 : 0);
    const int next = (v + 1) % 4;
    m_flagged[0] = (next & 1) != 0;
    m_flagged[1] = (next & 2) != 0;
}

void WordEntry::swapFields(int a, int b, bool swapTexts, bool swapFlags) {
    if (swapTexts) {
        std::swap(m_text[a], m_text[b]);
        if (a < 2) {
            parse(a);
        }
        if (b < 2 && b != a) {
            parse(b);
        }
    }
    if (swapFlags && a < 2 && b < 2) {
        std::swap(m_flagged[a], m_flagged[b]);
    }
}

void WordEntry::swapFieldWith(WordEntry& other, int field) {
    std::swap(m_text[field], other.m_text[field]);
    if (field < 2) {
        std::swap(m_flagged[field], other.m_flagged[field]);
        std::swap(m_alternatives[field], other.m_alternatives[field]);
    }
}

std::u16string WordEntry::wordWithoutComments(int lang) const {
    return stripComments(m_text[lang]);
}

int WordEntry::lastAlternativeIndex(int lang) const {
    const auto n = static_cast<int>(m_alternatives[lang].size());
    return n > 0 ? n - 1 : 0;
}

std::u16string WordEntry::alternative(int lang, int k, bool strip) const {
    const std::vector<std::u16string>& alternatives = m_alternatives[lang];
    if (k < 0 || static_cast<std::size_t>(k) >= alternatives.size()) {
        return {};
    }
    return strip ? stripComments(alternatives[k]) : alternatives[k];
}

bool WordEntry::containsWord(std::u16string_view probe, int lang, bool ignoreCase) const {
    if (probe.empty()) {
        return false;
    }
    const auto same = [&](std::u16string_view s) {
        return ignoreCase ? text::compareNoCase(probe, s) == 0 : probe == s;
    };
    const std::vector<std::u16string>& alternatives = m_alternatives[lang];
    for (const std::u16string& alternative : alternatives) {
        if (same(alternative)) {
            return true;
        }
    }
    return alternatives.size() <= 1 && same(m_text[lang]);
}

bool WordEntry::sharesWordWith(const WordEntry& other, int lang, bool ignoreCase) const {
    for (const std::u16string& alternative : other.m_alternatives[lang]) {
        if (containsWord(alternative, lang, ignoreCase)) {
            return true;
        }
    }
    return false;
}

void WordEntry::mergeAlternativesFrom(const WordEntry& other) {
    for (int lang = 0; lang < 2; ++lang) {
        // Copied first: other may be this entry.
        const std::vector<std::u16string> incoming = other.m_alternatives[lang];
        for (const std::u16string& alternative : incoming) {
            if (!containsWord(alternative, lang, false)) {
                addAlternative(lang, alternative);
            }
        }
    }
}

void WordEntry::addAlternative(int lang, std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    if (!m_text[lang].empty()) {
        m_text[lang] += u" * ";
    }
    m_text[lang] += text;
    m_alternatives[lang].emplace_back(text);
}

} // namespace lexicor
