#pragma once

#include <memory>
#include <vector>

#include "model/WordList.h"

namespace lexicor {

class DuplicateIndex;

// The walk of findNextDuplicatePair step by step, keeping its index between steps:
// each step then costs a lookup, not a new index of the whole list. The index is
// kept while the list stays as it was (the walk holds a copy, which shares the
// list's storage, and sees any change as storage no longer shared) and is built
// anew for a list that has changed since.
class DuplicateWalk {
public:
    DuplicateWalk();
    ~DuplicateWalk();
    DuplicateWalk(const DuplicateWalk&) = delete;
    DuplicateWalk& operator=(const DuplicateWalk&) = delete;

    // As WordList::findNextDuplicatePair on `list`.
    bool next(const WordList& list, int* outLang, int* outFirst, int* outSecond, int startLang,
              int startIndex);

private:
    void follow(const WordList& list);

    WordList m_list;
    std::unique_ptr<DuplicateIndex> m_index; // views m_list
    // Per language, the positions that have a later duplicate, ascending.
    std::vector<int> m_firsts[2];
};

} // namespace lexicor
