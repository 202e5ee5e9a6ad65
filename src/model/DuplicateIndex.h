#pragma once

#include <span>
#include <vector>

namespace lexicor {

class WordList;

// The entries of a list indexed by (language, note, alternative), so the duplicate
// walk finds the later holders of a word without comparing entry with entry.
//
// Each distinct (language, note, alternative) is a key; every entry has its keys per
// language in the order of its alternatives, and every key its holders as ascending
// ids. Ids are the positions at the time the index was built; merge() keeps them, so
// the ids of the remaining entries stay in list order while entries go away.
//
// Entry j holds word a exactly when a is one of j's alternatives: a word with a single
// alternative equals it, and an empty word has none, so the whole-word case of
// containsWord adds nothing here.
class DuplicateIndex {
public:
    explicit DuplicateIndex(const WordList& list);

    int size() const { return m_size; }
    // The keys of entry id in lang, one per alternative, in order.
    std::span<const int> keys(int lang, int id) const;
    // The smallest holder of key after id, or -1.
    int holderAfter(int key, int id) const;
    // The walk's finding for (lang, id): the smallest later entry sharing the first
    // alternative of id that any later entry shares, or -1.
    int laterDuplicate(int lang, int id) const;

    // Entry from (later than into) is merged into entry into and removed: into gains
    // the keys of from that it lacks, after its own keys without repeats, as
    // mergeAlternativesFrom orders them. Afterwards only into can have a later
    // duplicate that it lacked before; any other entry can only have lost one.
    void merge(int into, int from);

private:
    struct Postings {
        int start;
        int length;
        int capacity;
    };

    void mergeKeys(int lang, int into, int from);
    void removeHolder(int key, int id);
    void addHolder(int key, int id);

    int m_size = 0;
    // Keys of slot id * 2 + lang live at m_keys[m_keyStart[slot] ..
    // m_keyStart[slot + 1]) unless m_replaced[slot] names a list in m_replacedKeys.
    std::vector<int> m_keyStart;
    std::vector<int> m_keys;
    std::vector<int> m_replaced;
    std::vector<std::vector<int>> m_replacedKeys;
    // Holders of each key in m_holders[start .. start + length); a merge never grows a
    // key's holders, since into joins only keys that from leaves.
    std::vector<Postings> m_postings;
    std::vector<int> m_holders;
};

} // namespace lexicor
