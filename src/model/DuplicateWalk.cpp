#include <set>
#include <vector>

#include "model/DuplicateIndex.h"
#include "model/WordList.h"

namespace lexicor {

namespace {

// Counts the removed ids before an id, which turns an id into its current position.
class RemovedIds {
public:
    explicit RemovedIds(int n) : m_tree(static_cast<std::size_t>(n) + 1, 0) {}

    void remove(int id) {
        for (std::size_t i = static_cast<std::size_t>(id) + 1; i < m_tree.size(); i += i & -i) {
            ++m_tree[i];
        }
    }
    int position(int id) const {
        int removed = 0;
        for (std::size_t i = static_cast<std::size_t>(id); i > 0; i -= i & -i) {
            removed += m_tree[i];
        }
        return id - removed;
    }

private:
    std::vector<int> m_tree;
};

} // namespace

bool WordList::findNextDuplicatePair(int* outLang, int* outFirst, int* outSecond, int startLang,
                                     int startIndex) const {
    const int n = count();
    if (n == 0) {
        return false;
    }
    DuplicateIndex index(*this, DuplicateIndex::Use::Fixed);
    int lang = startLang == 0 || startLang == 1 ? startLang : 0;
    int position = startIndex >= 0 && startIndex <= n ? startIndex : 0;
    // Every (language, position) pair is tested once, the start pair last. A start at
    // position count() is no pair of its own, so the step count, not a return to the
    // start, ends the walk.
    for (int step = 0; step < 2 * n; ++step) {
        if (++position >= n) {
            position = 0;
            lang = 1 - lang;
        }
        const int later = index.laterDuplicate(lang, position);
        if (later >= 0) {
            if (outLang) {
                *outLang = lang;
            }
            if (outFirst) {
                *outFirst = position;
            }
            if (outSecond) {
                *outSecond = later;
            }
            return true;
        }
    }
    return false;
}

int WordList::mergeAllDuplicates() {
    const int n = count();
    if (n == 0) {
        return 0;
    }
    // The walk restarts after every merge from the entry that received it. Rather than
    // walk again, keep per language the ids that may have a later duplicate, checked
    // when picked; the next pair is then the first such id after the cursor in the
    // walk's cyclic order. The index tells which entries a merge may have given a
    // later duplicate; the others stay in the set until found stale.
    //
    // The index views the texts of an unchanging copy; the entries themselves change
    // only through mergeEntries, so they end exactly as one merge after another leaves
    // them, re-parsed words included.
    const WordList original = *this;
    DuplicateIndex index(original, DuplicateIndex::Use::Changing);
    std::set<int> pending[2];
    for (int lang = 0; lang < 2; ++lang) {
        for (int id = 0; id < n; ++id) {
            if (index.laterDuplicate(lang, id) >= 0) {
                pending[lang].insert(pending[lang].end(), id);
            }
        }
    }
    RemovedIds removed(n);
    int lang = 0;
    int cursor = 0;
    int merges = 0;
    while (true) {
        int foundLang = lang;
        int first = -1;
        if (const auto after = pending[lang].upper_bound(cursor); after != pending[lang].end()) {
            first = *after;
        } else if (!pending[1 - lang].empty()) {
            foundLang = 1 - lang;
            first = *pending[foundLang].begin();
        } else if (!pending[lang].empty()) {
            first = *pending[lang].begin();
        } else {
            break;
        }
        const int second = index.laterDuplicate(foundLang, first);
        if (second < 0) {
            pending[foundLang].erase(first);
            continue;
        }
        const int position = removed.position(first);
        const int others[1] = {removed.position(second)};
        mergeEntries(position, others);
        removed.remove(second);
        pending[0].erase(second);
        pending[1].erase(second);
        index.remove(second);
        index.rekey(first, entry(position), [&](int l, int id) { pending[l].insert(id); });
        for (int l = 0; l < 2; ++l) {
            if (index.laterDuplicate(l, first) >= 0) {
                pending[l].insert(first);
            }
        }
        lang = foundLang;
        cursor = first;
        ++merges;
    }
    return merges;
}

} // namespace lexicor
