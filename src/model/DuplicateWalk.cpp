#include "model/DuplicateWalk.h"

#include <algorithm>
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

DuplicateWalk::DuplicateWalk() = default;
DuplicateWalk::~DuplicateWalk() = default;

void DuplicateWalk::follow(const WordList& list) {
    if (m_index && m_list.entries().sharesAllBlocksWith(list.entries())) {
        return;
    }
    m_index.reset();
    m_list = list;
    m_index = std::make_unique<DuplicateIndex>(m_list, DuplicateIndex::Use::Fixed);
    for (int lang = 0; lang < 2; ++lang) {
        m_firsts[lang].clear();
        for (int id = 0; id < m_list.count(); ++id) {
            if (m_index->laterDuplicate(lang, id) >= 0) {
                m_firsts[lang].push_back(id);
            }
        }
    }
}

bool DuplicateWalk::next(const WordList& list, int* outLang, int* outFirst, int* outSecond,
                         int startLang, int startIndex) {
    const int n = list.count();
    if (n == 0) {
        return false;
    }
    follow(list);
    const int lang = startLang == 0 || startLang == 1 ? startLang : 0;
    const int position = startIndex >= 0 && startIndex <= n ? startIndex : 0;
    // The cyclic walk over (language, position) from just after the start: the rest
    // of this language, all of the other, then this one up to the start itself.
    const std::vector<int>& same = m_firsts[lang];
    const std::vector<int>& other = m_firsts[1 - lang];
    int foundLang = lang;
    int first = -1;
    if (const auto after = std::upper_bound(same.begin(), same.end(), position);
        after != same.end()) {
        first = *after;
    } else if (!other.empty()) {
        foundLang = 1 - lang;
        first = other.front();
    } else if (!same.empty()) {
        first = same.front();
    } else {
        return false;
    }
    if (outLang) {
        *outLang = foundLang;
    }
    if (outFirst) {
        *outFirst = first;
    }
    if (outSecond) {
        *outSecond = m_index->laterDuplicate(foundLang, first);
    }
    return true;
}

bool WordList::findNextDuplicatePair(int* outLang, int* outFirst, int* outSecond, int startLang,
                                     int startIndex) const {
    DuplicateWalk walk;
    return walk.next(*this, outLang, outFirst, outSecond, startLang, startIndex);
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
