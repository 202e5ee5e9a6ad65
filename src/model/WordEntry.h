#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "model/EntryTexts.h"

namespace lexicor {

// The alternatives of a stored word, read from the word itself: a normalised word
// separates them by " * " and holds no other "*", so no second copy is needed.
// Views into the word; valid while the word is unchanged.
class AlternativeList {
public:
    using value_type = std::u16string_view;
    using size_type = std::size_t;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::u16string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::u16string_view*;
        using reference = const std::u16string_view&;

        const_iterator() = default;
        reference operator*() const { return m_current; }
        pointer operator->() const { return &m_current; }
        const_iterator& operator++() {
            advance();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            advance();
            return old;
        }
        // Iterators of one list compare by position.
        bool operator==(const const_iterator& other) const { return m_pos == other.m_pos; }

    private:
        friend class AlternativeList;
        explicit const_iterator(std::u16string_view word);
        void load();
        void advance();

        std::u16string_view m_word;
        std::u16string_view m_current;
        // Where m_current and the alternative after it begin; npos past the last.
        std::size_t m_pos = std::u16string_view::npos;
        std::size_t m_next = std::u16string_view::npos;
    };
    using iterator = const_iterator;

    explicit AlternativeList(std::u16string_view word) : m_word(word) {}
    const_iterator begin() const { return const_iterator(m_word); }
    const_iterator end() const { return {}; }
    bool empty() const { return m_word.empty(); }
    std::size_t size() const;
    // Alternative k; k must be below size().
    std::u16string_view operator[](std::size_t k) const;
    bool operator==(const AlternativeList& other) const { return m_word == other.m_word; }

private:
    std::u16string_view m_word;
};

inline AlternativeList::const_iterator::const_iterator(std::u16string_view word)
    : m_word(word), m_pos(word.empty() ? std::u16string_view::npos : 0) {
    if (m_pos == 0) {
        load();
    }
}

inline void AlternativeList::const_iterator::load() {
    const std::size_t star = m_word.find(u'*', m_pos);
    if (star == std::u16string_view::npos) {
        m_current = m_word.substr(m_pos);
        m_next = std::u16string_view::npos;
        return;
    }
    // The spaces of " * " belong to the separator.
    const std::size_t end = star > m_pos && m_word[star - 1] == u' ' ? star - 1 : star;
    m_current = m_word.substr(m_pos, end - m_pos);
    m_next = star + 1 < m_word.size() && m_word[star + 1] == u' ' ? star + 2 : star + 1;
}

inline void AlternativeList::const_iterator::advance() {
    m_pos = m_next;
    if (m_pos != std::u16string_view::npos) {
        load();
    }
}

// One glossary entry: a word in each language, a note and one flag per language.
// The words are always stored normalised, so their alternatives are read from them.
class WordEntry {
public:
    WordEntry() = default;
    // An empty view stands for an absent text. The texts are stored in pool when one
    // is given. Bit k of knownNormal (word 1, word 2, note) tells that text k holds no
    // character that mayNeedNormalizing accepts, so it is stored as it is.
    WordEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note = {},
              bool flag1 = false, bool flag2 = false, EntryTextPool* pool = nullptr,
              unsigned knownNormal = 0);

    void setWord(int lang, std::u16string_view text);
    void setNote(std::u16string_view text);
    void setFlag(int lang, bool value) { m_flagged[lang] = value; }
    void toggleFlag(int lang) { m_flagged[lang] = !m_flagged[lang]; }
    bool isFlagged(int lang) const { return m_flagged[lang]; }
    // Steps the two flags through none, language 1, language 2, both.
    void cycleFlags();

    // Exchanges fields a and b (0, 1 word; 2 note) of this entry.
    void swapFields(int a, int b, bool swapTexts, bool swapFlags);
    // Exchanges one field with the same field of another entry, a word together with
    // its flag and alternatives.
    void swapFieldWith(WordEntry& other, int field);

    std::u16string_view word(int lang) const { return m_texts[lang]; }
    std::u16string_view note() const { return m_texts[2]; }
    // Field 0, 1 or 2 as stored.
    std::u16string_view text(int field) const { return m_texts[field]; }
    bool hasNote() const { return !m_texts[2].empty(); }
    std::u16string wordWithoutComments(int lang) const;
    // The number of alternatives minus one, but 0 for an empty word.
    int lastAlternativeIndex(int lang) const;
    // Alternative k, or an empty string when there is no such alternative.
    std::u16string alternative(int lang, int k, bool stripComments) const;
    AlternativeList alternatives(int lang) const { return AlternativeList(m_texts[lang]); }

    bool containsWord(std::u16string_view probe, int lang, bool ignoreCase) const;
    bool sharesWordWith(const WordEntry& other, int lang, bool ignoreCase) const;
    bool notesEqual(const WordEntry& other) const { return m_texts[2] == other.m_texts[2]; }
    // Appends every alternative of other that this entry lacks, language by language.
    void mergeAlternativesFrom(const WordEntry& other);
    // Appends one alternative; text is cleaned as a stored word is.
    void addAlternative(int lang, std::u16string_view text);

    bool operator==(const WordEntry& other) const {
        return m_texts[0] == other.m_texts[0] && m_texts[1] == other.m_texts[1] &&
               m_texts[2] == other.m_texts[2] && m_flagged[0] == other.m_flagged[0] &&
               m_flagged[1] == other.m_flagged[1];
    }
    // Whether the texts are one stored copy with other's (an undo state shares them).
    bool sharesTextsWith(const WordEntry& other) const {
        return m_texts.sharesStorageWith(other.m_texts);
    }

private:
    EntryTexts m_texts;
    bool m_flagged[2] = {false, false};
};

} // namespace lexicor
