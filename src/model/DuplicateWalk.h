#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "model/WordList.h"

namespace lexicor {

class DuplicateIndex;

// The walk of findNextDuplicatePair step by step, keeping its index between steps
// and through the edits made between them: each step then costs a lookup and the
// edits since the last step, not a new index of the whole list.
//
// The walk holds a copy of the list it last saw, which shares the list's storage, so
// the storage tells which entries changed since. Every entry has a label that grows
// with its position and stays while the entry is unchanged; a changed entry counts
// as removed and inserted anew. The index built once keeps the entries of that time
// under their labels; entries inserted since are kept beside it. Both are checked
// against the entries' texts, so removed entries fall away by themselves. A change
// that touches too much of the list (a sort, another file) builds the index anew.
class DuplicateWalk {
public:
    DuplicateWalk();
    ~DuplicateWalk();
    DuplicateWalk(const DuplicateWalk&) = delete;
    DuplicateWalk& operator=(const DuplicateWalk&) = delete;

    // As WordList::findNextDuplicatePair on `list`.
    bool next(const WordList& list, int* outLang, int* outFirst, int* outSecond, int startLang,
              int startIndex);

    // How often the index was built, for tests of when it is kept.
    int buildCount() const { return m_builds; }

private:
    using Label = std::uint64_t;
    struct Word {
        int lang;
        std::u16string_view note;
        std::u16string_view word;
    };

    void follow(const WordList& list);
    void build(const WordList& list);
    // Follows the changes since m_list; false when they are too many to follow.
    bool update(const WordList& list);
    template <class F>
    static void forEachWord(const WordEntry& entry, F&& f);
    static std::uint64_t hashOf(const Word& w);

    int positionOf(Label label) const;
    bool holds(int position, const Word& w) const;
    Label nextHolder(const Word& w, Label after) const;
    Label previousHolder(const Word& w, Label before) const;
    int laterDuplicate(int lang, int position) const;

    WordList m_list;
    std::unique_ptr<DuplicateIndex> m_index; // the entries as built, under their labels
    int m_builds = 0;
    // Entries changed since the index was built; past a share of the list, stale
    // entries of the index would slow the lookups more than a new index costs.
    int m_changed = 0;
    // The label of each position, ascending.
    std::vector<Label> m_labels;
    // The words of entries inserted since the build: (hash of the word, label).
    std::set<std::pair<std::uint64_t, Label>> m_inserted;
    // Per language, the labels of the entries that have a later duplicate, ascending.
    std::vector<Label> m_firsts[2];
};

} // namespace lexicor
