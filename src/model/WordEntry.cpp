#include "model/WordEntry.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/TextRules.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

// Above this many alternatives a merge looks words up in a hash set instead of
// comparing with each alternative in turn.
constexpr std::size_t kLinearLookup = 32;

} // namespace

std::size_t AlternativeList::size() const {
    if (m_word.empty()) {
        return 0;
    }
    return 1 + static_cast<std::size_t>(std::count(m_word.begin(), m_word.end(), u'*'));
}

std::u16string_view AlternativeList::operator[](std::size_t k) const {
    auto it = begin();
    for (; k > 0 && it != end(); --k) {
        ++it;
    }
    return it == end() ? std::u16string_view() : *it;
}

namespace {

// A word as stored: the text itself when it is already normal, else its normal form
// kept in spare, so a loaded word is copied once, into the entry.
std::u16string_view storedWord(std::u16string_view text, std::u16string& spare) {
    if (isNormalWord(text)) {
        return text;
    }
    spare = normalizeWordText(text);
    return spare;
}

std::u16string_view storedNote(std::u16string_view text, std::u16string& spare) {
    if (isNormalText(text)) {
        return text;
    }
    spare = normalizedText(text);
    return spare;
}

// Appends one alternative, cleaned as a stored word is.
void appendAlternative(std::u16string& word, std::u16string_view text) {
    const bool clean = isNormalWord(text) && text.find(u'*') == std::u16string_view::npos;
    const std::u16string cleaned = clean ? std::u16string() : normalizeWordText(text);
    const std::u16string_view alternative = clean ? text : std::u16string_view(cleaned);
    if (alternative.empty()) {
        return;
    }
    if (!word.empty()) {
        word += u" * ";
    }
    word += alternative;
}

EntryTexts storedTexts(std::u16string_view word1, std::u16string_view word2,
                       std::u16string_view note, EntryTextPool* pool, unsigned knownNormal) {
    std::u16string spare[3];
    return EntryTexts((knownNormal & 1) != 0 ? word1 : storedWord(word1, spare[0]),
                      (knownNormal & 2) != 0 ? word2 : storedWord(word2, spare[1]),
                      (knownNormal & 4) != 0 ? note : storedNote(note, spare[2]), pool);
}

} // namespace

WordEntry::WordEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                     bool flag1, bool flag2, EntryTextPool* pool, unsigned knownNormal)
    : m_texts(storedTexts(word1, word2, note, pool, knownNormal)), m_flagged{flag1, flag2} {}

void WordEntry::setWord(int lang, std::u16string_view text) {
    std::u16string spare;
    m_texts = m_texts.with(lang, storedWord(text, spare));
}

void WordEntry::setNote(std::u16string_view text) {
    std::u16string spare;
    m_texts = m_texts.with(2, storedNote(text, spare));
}

void WordEntry::cycleFlags() {
    const int v = (m_flagged[0] ? 1 : 0) + (m_flagged[1] ? 2 : 0);
    const int next = (v + 1) % 4;
    m_flagged[0] = (next & 1) != 0;
    m_flagged[1] = (next & 2) != 0;
}

void WordEntry::swapFields(int a, int b, bool swapTexts, bool swapFlags) {
    if (swapTexts) {
        std::u16string_view texts[3] = {m_texts[0], m_texts[1], m_texts[2]};
        std::swap(texts[a], texts[b]);
        // A note moved into a word becomes a word.
        std::u16string spare[2];
        m_texts =
            EntryTexts(storedWord(texts[0], spare[0]), storedWord(texts[1], spare[1]), texts[2]);
    }
    if (swapFlags && a < 2 && b < 2) {
        std::swap(m_flagged[a], m_flagged[b]);
    }
}

void WordEntry::swapFieldWith(WordEntry& other, int field) {
    const EntryTexts mine = m_texts;
    m_texts = m_texts.with(field, other.m_texts[field]);
    other.m_texts = other.m_texts.with(field, mine[field]);
    if (field < 2) {
        std::swap(m_flagged[field], other.m_flagged[field]);
    }
}

std::u16string WordEntry::wordWithoutComments(int lang) const {
    return stripComments(m_texts[lang]);
}

int WordEntry::lastAlternativeIndex(int lang) const {
    const auto n = static_cast<int>(alternatives(lang).size());
    return n > 0 ? n - 1 : 0;
}

std::u16string WordEntry::alternative(int lang, int k, bool strip) const {
    const AlternativeList list = alternatives(lang);
    if (k < 0 || static_cast<std::size_t>(k) >= list.size()) {
        return {};
    }
    const std::u16string_view alternative = list[static_cast<std::size_t>(k)];
    return strip ? stripComments(alternative) : std::u16string(alternative);
}

bool WordEntry::containsWord(std::u16string_view probe, int lang, bool ignoreCase) const {
    if (probe.empty()) {
        return false;
    }
    const auto same = [&](std::u16string_view s) {
        return ignoreCase ? text::compareNoCase(probe, s) == 0 : probe == s;
    };
    std::size_t count = 0;
    for (const std::u16string_view alternative : alternatives(lang)) {
        if (same(alternative)) {
            return true;
        }
        ++count;
    }
    return count <= 1 && same(m_texts[lang]);
}

bool WordEntry::sharesWordWith(const WordEntry& other, int lang, bool ignoreCase) const {
    for (const std::u16string_view alternative : other.alternatives(lang)) {
        if (containsWord(alternative, lang, ignoreCase)) {
            return true;
        }
    }
    return false;
}

void WordEntry::mergeAlternativesFrom(const WordEntry& other) {
    for (int lang = 0; lang < 2; ++lang) {
        // Held first: other may be this entry, whose texts the additions replace.
        const EntryTexts incomingTexts = other.m_texts;
        const std::u16string_view incoming = incomingTexts[lang];
        const AlternativeList added(incoming);
        if (added.empty()) {
            continue;
        }
        // Alternatives are never empty, so an exact containsWord is a plain lookup
        // among them; with many on either side a hash set keeps the merge linear.
        if (alternatives(lang).size() + added.size() <= kLinearLookup) {
            for (const std::u16string_view alternative : added) {
                if (!containsWord(alternative, lang, false)) {
                    addAlternative(lang, alternative);
                }
            }
            continue;
        }
        std::unordered_set<std::u16string> present;
        for (const std::u16string_view alternative : alternatives(lang)) {
            present.emplace(alternative);
        }
        // Appended to one copy of the word, so the texts are rebuilt once.
        std::u16string word(m_texts[lang]);
        for (const std::u16string_view alternative : added) {
            if (present.emplace(alternative).second) {
                appendAlternative(word, alternative);
            }
        }
        m_texts = m_texts.with(lang, word);
    }
}

void WordEntry::addAlternative(int lang, std::u16string_view text) {
    std::u16string word(m_texts[lang]);
    appendAlternative(word, text);
    m_texts = m_texts.with(lang, word);
}

} // namespace lexicor
