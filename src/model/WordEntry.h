#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// One glossary entry: a word in each language, a note and one flag per language.
// The words are always stored normalised, and each is kept split into its
// alternatives so quizzes and duplicate checks need not parse again.
class WordEntry {
public:
    WordEntry() = default;
    // An empty view stands for an absent text.
    WordEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note = {},
              bool flag1 = false, bool flag2 = false);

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

    const std::u16string& word(int lang) const { return m_text[lang]; }
    const std::u16string& note() const { return m_text[2]; }
    // Field 0, 1 or 2 as stored.
    const std::u16string& text(int field) const { return m_text[field]; }
    bool hasNote() const { return !m_text[2].empty(); }
    std::u16string wordWithoutComments(int lang) const;
    // The number of alternatives minus one, but 0 for an empty word.
    int lastAlternativeIndex(int lang) const;
    // Alternative k, or an empty string when there is no such alternative.
    std::u16string alternative(int lang, int k, bool stripComments) const;
    const std::vector<std::u16string>& alternatives(int lang) const { return m_alternatives[lang]; }

    bool containsWord(std::u16string_view probe, int lang, bool ignoreCase) const;
    bool sharesWordWith(const WordEntry& other, int lang, bool ignoreCase) const;
    bool notesEqual(const WordEntry& other) const { return m_text[2] == other.m_text[2]; }
    // Appends every alternative of other that this entry lacks, language by language.
    void mergeAlternativesFrom(const WordEntry& other);
    void addAlternative(int lang, std::u16string_view text);

    bool operator==(const WordEntry& other) const {
        return m_text[0] == other.m_text[0] && m_text[1] == other.m_text[1] &&
               m_text[2] == other.m_text[2] && m_flagged[0] == other.m_flagged[0] &&
               m_flagged[1] == other.m_flagged[1];
    }

private:
    void parse(int lang);

    std::u16string m_text[3];
    bool m_flagged[2] = {false, false};
    std::vector<std::u16string> m_alternatives[2];
};

} // namespace lexicor
