#include "model/WordListHistory.h"

#include <utility>

namespace lexicor {

WordListHistory::WordListHistory() : m_states(1) {}

WordListHistory::~WordListHistory() {
    dropStates(0, m_states.size());
}

void WordListHistory::dropStates(std::size_t first, std::size_t last) {
    if (first >= last) {
        return;
    }
    if (m_release) {
        // Moved, not copied: a copy would share the storage, and whichever of the two
        // went last would free it, often here.
        for (std::size_t i = first; i < last; ++i) {
            m_release(std::move(m_states[i]));
        }
    }
    m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(first),
                   m_states.begin() + static_cast<std::ptrdiff_t>(last));
}

void WordListHistory::undo() {
    if (m_currentIndex > 0) {
        --m_currentIndex;
    }
}

void WordListHistory::redo() {
    if (m_currentIndex + 1 < m_states.size()) {
        ++m_currentIndex;
    }
}

void WordListHistory::checkpoint() {
    if (m_maxStates <= 1) {
        return;
    }
    dropStates(m_currentIndex + 1, m_states.size());
    while (m_states.size() >= m_maxStates) {
        dropStates(0, 1);
        --m_currentIndex;
    }
    WordList copy = m_states.back();
    m_states.push_back(std::move(copy));
    ++m_currentIndex;
}

void WordListHistory::setUndoSize(int n) {
    const std::size_t states = static_cast<std::size_t>(n > 0 ? n : 0) + 1;
    if (states == m_maxStates) {
        return;
    }
    if (states < m_maxStates) {
        dropUndoHistory();
    }
    m_maxStates = states;
}

void WordListHistory::dropUndoHistory() {
    dropStates(m_currentIndex + 1, m_states.size());
    dropStates(0, m_currentIndex);
    m_currentIndex = 0;
}

void WordListHistory::markOtherStatesUnsaved() {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (i != m_currentIndex) {
            m_states[i].setSaved(false);
        }
    }
}

void WordListHistory::newDocument() {
    dropUndoHistory();
    // Handed over only once cleared here, so that the release holds the last reference
    // to the entries and frees them, not this thread.
    WordList dropped = m_release ? current() : WordList();
    current().clear();
    if (m_release) {
        m_release(std::move(dropped));
    }
    m_fileName.clear();
}

void WordListHistory::setComments(std::u16string_view text) {
    if (text != current().comments()) {
        checkpoint();
        current().setComments(text);
    }
}

void WordListHistory::setHeader(const std::optional<std::u16string>& name1,
                                const std::optional<std::u16string>& name2,
                                const std::optional<std::u16string>& author,
                                const std::optional<std::u16string>& comments, bool enabled1,
                                bool enabled2, const std::optional<std::u16string>& question1,
                                const std::optional<std::u16string>& question2) {
    const GlossaryHeader& h = current().header();
    const bool allGivenAndEqual =
        name1 && name2 && author && comments && question1 && question2 &&
        *name1 == h.languageName[0] && *name2 == h.languageName[1] && *author == h.author &&
        *comments == h.comments && enabled1 == h.customQuestionEnabled[0] &&
        enabled2 == h.customQuestionEnabled[1] && *question1 == h.customQuestion[0] &&
        *question2 == h.customQuestion[1];
    if (allGivenAndEqual) {
        return;
    }
    checkpoint();
    current().setHeader(name1, name2, author, comments, enabled1, enabled2, question1, question2);
}

int WordListHistory::changeEntry(std::u16string_view word1, std::u16string_view word2,
                                 std::u16string_view note, int index, bool checkDuplicate) {
    const WordList& list = current();
    const bool unchanged = index >= 0 && index < list.count() && list.word(index, 0) == word1 &&
                           list.word(index, 1) == word2 && list.note(index) == note;
    if (!unchanged) {
        checkpoint();
    }
    return current().changeEntry(word1, word2, note, index, checkDuplicate);
}

int WordListHistory::changeField(std::u16string_view text, int field, int index,
                                 bool checkDuplicate) {
    const WordList& list = current();
    if (field >= 0 && field <= 2 && index >= 0 && index < list.count() &&
        list.entry(index).text(field) != text) {
        checkpoint();
    }
    return current().changeField(text, field, index, checkDuplicate);
}

void WordListHistory::setFlags(int lang, std::span<const int> indices, FlagMode mode) {
    bool changes = mode == FlagMode::Cycle || mode == FlagMode::Toggle;
    if (!changes) {
        const WordList& list = current();
        for (const int index : indices) {
            if (index >= 0 && index < list.count() && lang >= 0 && lang <= 1 &&
                list.isFlagged(lang, index) != (mode == FlagMode::Set)) {
                changes = true;
                break;
            }
        }
    }
    if (changes) {
        checkpoint();
    }
    current().setFlags(lang, indices, mode);
}

} // namespace lexicor
