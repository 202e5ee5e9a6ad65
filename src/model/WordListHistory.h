#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/WordList.h"

namespace lexicor {

// The document's glossary with its undo and redo states. Reads go to current(); every
// change goes through here and takes a checkpoint first, so each command is one undo
// step; a checkpoint is a copy of the whole list, which shares its storage with the
// previous state.
class WordListHistory {
public:
    // Takes the states the history drops. Freeing a list of a million entries takes
    // long, so a window hands them to a thread that frees them; without one a
    // dropped state is freed where it is dropped.
    using Release = std::function<void(WordList dropped)>;

    WordListHistory();
    ~WordListHistory();
    WordListHistory(WordListHistory&&) = default;
    WordListHistory& operator=(WordListHistory&&) = default;

    void setRelease(Release release) { m_release = std::move(release); }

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
    // Every other change: a checkpoint, then the current list to make the change on,
    // as in edit().addEntry(...).
    WordList& edit() {
        checkpoint();
        return current();
    }

    // The changes that take a checkpoint only when they will change something.
    void setComments(std::u16string_view text);
    void setHeader(const std::optional<std::u16string>& name1,
                   const std::optional<std::u16string>& name2,
                   const std::optional<std::u16string>& author,
                   const std::optional<std::u16string>& comments, bool enabled1, bool enabled2,
                   const std::optional<std::u16string>& question1,
                   const std::optional<std::u16string>& question2);
    int changeEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                    int index, bool checkDuplicate);
    int changeField(std::u16string_view text, int field, int index, bool checkDuplicate);
    void setFlags(int lang, std::span<const int> indices, FlagMode mode);

    // The number of snapshots kept, for tests.
    int stateCount() const { return static_cast<int>(m_states.size()); }

private:
    // Hands the states in [first, last) to the release, then removes them.
    void dropStates(std::size_t first, std::size_t last);

    Release m_release;
    std::deque<WordList> m_states;
    std::size_t m_currentIndex = 0;
    std::size_t m_maxStates = 1;
    std::u16string m_fileName;
};

} // namespace lexicor
