#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/WordList.h"

namespace lexicor {

// The document's glossary with its undo and redo states. Every change goes through
// here and takes a checkpoint first, so each command is one undo step; a checkpoint
// is a copy of the whole list, which shares its storage with the previous state.
class WordListHistory {
public:
    WordListHistory();

    const WordList& current() const { return m_states[m_currentIndex]; }
    // Changes made through this reference take no checkpoint.
    WordList& current() { return m_states[m_currentIndex]; }

    void undo();
    void redo();
    int undoCount() const { return static_cast<int>(m_currentIndex); }
    int redoCount() const { return static_cast<int>(m_states.size() - m_currentIndex - 1); }
    // Keeps the current state as an undo state and continues on a copy of it.
    void checkpoint();
    // Keeps at most n undo states; a smaller size drops all undo and redo states.
    void setUndoSize(int n);
    void dropUndoHistory();
    // Every state but the current one counts as not saved, so going back to one after
    // a save shows the glossary as modified.
    void markOtherStatesUnsaved();

    void setFileName(std::u16string_view path = {}) { m_fileName = path; }
    const std::u16string& fileName() const { return m_fileName; }
    void newDocument();
    bool isSaved() const { return current().isSaved(); }
    void setSaved(bool saved) { current().setSaved(saved); }

    // Readers, without a checkpoint.
    int count() const { return current().count(); }
    const GlossaryHeader& header() const { return current().header(); }
    const WordEntry& entry(int index) const { return current().entry(index); }
    std::u16string_view word(int index, int lang) const { return current().word(index, lang); }
    std::u16string_view note(int index) const { return current().note(index); }
    std::u16string wordWithoutComments(int index, int lang) const {
        return current().wordWithoutComments(index, lang);
    }
    int lastAlternativeIndex(int index, int lang) const {
        return current().lastAlternativeIndex(index, lang);
    }
    std::u16string alternative(int index, int lang, int k, bool stripComments) const {
        return current().alternative(index, lang, k, stripComments);
    }
    bool isFlagged(int lang, int index) const { return current().isFlagged(lang, index); }
    int flagCount(int which) const { return current().flagCount(which); }
    bool anyNote() const { return current().anyNote(); }
    const std::u16string& languageName(int lang) const { return current().languageName(lang); }
    const std::u16string& author() const { return current().author(); }
    const std::u16string& comments() const { return current().comments(); }
    bool customQuestionEnabled(int lang) const { return current().customQuestionEnabled(lang); }
    const std::u16string& customQuestion(int lang) const { return current().customQuestion(lang); }
    std::u16string questionText(std::u16string_view questionTemplate, int fromLang,
                                int index) const {
        return current().questionText(questionTemplate, fromLang, index);
    }

    // Searches, without a checkpoint.
    bool entryMatches(std::u16string_view pattern, int index, int field, int flag1Filter,
                      int flag2Filter, bool ignoreCase, bool wildcards, bool wholeWord,
                      int* outField = nullptr, int* outPos = nullptr, int* outEnd = nullptr) const {
        return current().entryMatches(pattern, index, field, flag1Filter, flag2Filter, ignoreCase,
                                      wildcards, wholeWord, outField, outPos, outEnd);
    }
    int findNext(std::u16string_view pattern, int field, int start, bool forward, bool ignoreCase,
                 bool wildcards, bool wholeWord, int flag1Filter, int flag2Filter,
                 int* outField = nullptr, int* outPos = nullptr, int* outEnd = nullptr) const {
        return current().findNext(pattern, field, start, forward, ignoreCase, wildcards, wholeWord,
                                  flag1Filter, flag2Filter, outField, outPos, outEnd);
    }
    std::vector<int> findAll(std::u16string_view pattern, int field, bool ignoreCase,
                             bool wildcards, bool wholeWord, int flag1Filter,
                             int flag2Filter) const {
        return current().findAll(pattern, field, ignoreCase, wildcards, wholeWord, flag1Filter,
                                 flag2Filter);
    }
    int findPrefix(std::u16string_view prefix, int start, int field,
                   std::optional<std::span<const int>> subset = std::nullopt) const {
        return current().findPrefix(prefix, start, field, subset);
    }
    bool findDuplicateOf(const WordEntry& probe, int* outIndex, int skipIndex = -1,
                         int lang = -1) const {
        return current().findDuplicateOf(probe, outIndex, skipIndex, lang);
    }
    bool findNextDuplicatePair(int* outLang, int* outFirst, int* outSecond, int startLang,
                               int startIndex) const {
        return current().findNextDuplicatePair(outLang, outFirst, outSecond, startLang, startIndex);
    }

    // Changes, each after a checkpoint (some only when they will change something).
    void setComments(std::u16string_view text);
    void setHeader(const std::optional<std::u16string>& name1,
                   const std::optional<std::u16string>& name2,
                   const std::optional<std::u16string>& author,
                   const std::optional<std::u16string>& comments, bool enabled1, bool enabled2,
                   const std::optional<std::u16string>& question1,
                   const std::optional<std::u16string>& question2);
    int addEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                 bool flag1 = false, bool flag2 = false, bool checkDuplicate = false,
                 int* outIndex = nullptr, int insertAt = -1, bool keepSorted = false,
                 bool ascending = true, bool groupFlagged = false, bool byLength = false);
    void deleteEntries(std::span<const int> indices);
    int changeEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                    int index, bool checkDuplicate);
    int changeField(std::u16string_view text, int field, int index, bool checkDuplicate);
    void setFlags(int lang, std::span<const int> indices, FlagMode mode);
    void sort(int key, bool ascending, bool groupFlagged, bool byLength);
    void shuffle();
    void moveEntries(std::span<const int> indices, bool up, int field);
    void swapFieldsOfEntries(std::span<const int> indices, bool swapTexts, bool swapFlags, int a,
                             int b);
    void mergeEntries(int index, std::span<const int> others);
    int mergeAllDuplicates();

    // The number of snapshots kept, for tests.
    int stateCount() const { return static_cast<int>(m_states.size()); }

private:
    std::deque<WordList> m_states;
    std::size_t m_currentIndex = 0;
    std::size_t m_maxStates = 1;
    std::u16string m_fileName;
};

} // namespace lexicor
