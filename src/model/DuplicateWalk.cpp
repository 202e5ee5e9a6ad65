#include "model/DuplicateWalk.h"

#include <algorithm>
#include <functional>
#include <iterator>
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

namespace {

// Labels leave this much room between the entries of a build for entries inserted
// later; each insertion between two entries halves the room there.
constexpr std::uint64_t kGap = std::uint64_t{1} << 32;
constexpr std::uint64_t kNoLabelAfter = ~std::uint64_t{0};
constexpr std::uint64_t kNoLabelBefore = 0;
// Edits of up to this many entries are followed however short the list.
constexpr int kAlwaysFollowed = 64;

std::uint64_t baseLabel(int id) {
    return (static_cast<std::uint64_t>(id) + 1) * kGap;
}

// Runs with edits further apart than this many entries stay one run.
constexpr int kMostEditsInARun = 64;

bool sameWords(const WordEntry& a, const WordEntry& b) {
    return a.word(0) == b.word(0) && a.word(1) == b.word(1) && a.note() == b.note();
}

using Run = EntryStore::ChangedRun;

// The shortest edit from older's entries of run to the current ones (Myers' greedy
// diff), as the runs between the entries it keeps; the run itself when that takes
// more than kMostEditsInARun insertions and removals. A changed block is thereby cut
// down to its few changed entries, wherever in the block they are.
std::vector<Run> splitRun(const Run& run, const EntryStore& older, const EntryStore& now) {
    const int olderCount = run.olderEnd - run.olderBegin;
    const int count = run.end - run.begin;
    const int most = std::min(olderCount + count, kMostEditsInARun);
    const auto equal = [&](int x, int y) {
        return sameWords(older.at(run.olderBegin + x), now.at(run.begin + y));
    };
    // furthest[k + most] is the furthest older index reached on diagonal k = x - y.
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 2, 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](std::vector<int>& v, int k) -> int& {
        return v[static_cast<std::size_t>(k + most + 1)];
    };
    for (int d = 0; d <= most; ++d) {
        trace.push_back(furthest);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && at(furthest, k - 1) < at(furthest, k + 1));
            int x = down ? at(furthest, k + 1) : at(furthest, k - 1) + 1;
            int y = x - k;
            while (x < olderCount && y < count && equal(x, y)) {
                ++x;
                ++y;
            }
            at(furthest, k) = x;
            if (x < olderCount || y < count) {
                continue;
            }
            // Back from the end, each step's kept entries end a changed run.
            std::vector<Run> runs;
            int gapEndX = olderCount;
            int gapEndY = count;
            for (int e = d; e >= 0; --e) {
                std::vector<int>& before = trace[static_cast<std::size_t>(e)];
                const int diagonal = x - y;
                const bool cameDown =
                    diagonal == -e ||
                    (diagonal != e && at(before, diagonal - 1) < at(before, diagonal + 1));
                const int previous = e == 0 ? 0 : cameDown ? diagonal + 1 : diagonal - 1;
                const int startX = e == 0 ? 0 : at(before, previous) + (cameDown ? 0 : 1);
                const int startY = startX - diagonal;
                // Entries [startX, x) and [startY, y) are kept.
                if (x < gapEndX || y < gapEndY) {
                    runs.push_back({run.olderBegin + x, run.olderBegin + gapEndX, run.begin + y,
                                    run.begin + gapEndY});
                }
                gapEndX = startX;
                gapEndY = startY;
                if (e > 0) {
                    x = at(before, previous);
                    y = x - previous;
                }
            }
            if (gapEndX > 0 || gapEndY > 0) {
                runs.push_back(
                    {run.olderBegin, run.olderBegin + gapEndX, run.begin, run.begin + gapEndY});
            }
            std::reverse(runs.begin(), runs.end());
            return runs;
        }
    }
    return {run};
}

} // namespace

DuplicateWalk::DuplicateWalk() = default;
DuplicateWalk::~DuplicateWalk() = default;

template <class F>
void DuplicateWalk::forEachWord(const WordEntry& entry, F&& f) {
    for (int lang = 0; lang < 2; ++lang) {
        for (const std::u16string_view word : entry.alternatives(lang)) {
            f(Word{lang, entry.note(), word});
        }
    }
}

std::uint64_t DuplicateWalk::hashOf(const Word& w) {
    const std::hash<std::u16string_view> hash;
    return (hash(w.note) * 0x9E3779B97F4A7C15ull + hash(w.word)) ^ static_cast<unsigned>(w.lang);
}

void DuplicateWalk::follow(const WordList& list) {
    if (m_index && m_list.entries().sharesAllBlocksWith(list.entries())) {
        return;
    }
    if (!m_index || !update(list)) {
        build(list);
    }
}

void DuplicateWalk::build(const WordList& list) {
    m_index.reset();
    m_list = list;
    m_index = std::make_unique<DuplicateIndex>(m_list, DuplicateIndex::Use::Fixed);
    ++m_builds;
    m_changed = 0;
    m_inserted.clear();
    const int n = m_list.count();
    m_labels.resize(static_cast<std::size_t>(n));
    for (int id = 0; id < n; ++id) {
        m_labels[static_cast<std::size_t>(id)] = baseLabel(id);
    }
    for (int lang = 0; lang < 2; ++lang) {
        m_firsts[lang].clear();
        for (int id = 0; id < n; ++id) {
            if (m_index->laterDuplicate(lang, id) >= 0) {
                m_firsts[lang].push_back(baseLabel(id));
            }
        }
    }
}

bool DuplicateWalk::update(const WordList& list) {
    const EntryStore& older = m_list.entries();
    const EntryStore& now = list.entries();
    // A changed block holds unchanged entries too; only words matter here.
    std::vector<Run> runs;
    int changed = 0;
    for (Run run : now.changesSince(older)) {
        while (run.olderBegin < run.olderEnd && run.begin < run.end &&
               sameWords(older.at(run.olderBegin), now.at(run.begin))) {
            ++run.olderBegin;
            ++run.begin;
        }
        while (run.olderBegin < run.olderEnd && run.begin < run.end &&
               sameWords(older.at(run.olderEnd - 1), now.at(run.end - 1))) {
            --run.olderEnd;
            --run.end;
        }
        if (run.olderBegin == run.olderEnd && run.begin == run.end) {
            continue;
        }
        for (const Run& piece : splitRun(run, older, now)) {
            changed += piece.olderEnd - piece.olderBegin + piece.end - piece.begin;
            runs.push_back(piece);
        }
    }
    if (m_changed + changed > kAlwaysFollowed + list.count() / 8) {
        return false;
    }

    // The new labels: those of unchanged entries kept, inserted ones spread evenly
    // over the room between their neighbours.
    std::vector<Label> labels;
    labels.reserve(static_cast<std::size_t>(list.count()));
    std::vector<int> removed;
    std::vector<int> inserted;
    int olderNext = 0;
    for (const Run& run : runs) {
        labels.insert(labels.end(), m_labels.begin() + olderNext,
                      m_labels.begin() + run.olderBegin);
        for (int i = run.olderBegin; i < run.olderEnd; ++i) {
            removed.push_back(i);
        }
        const auto count = static_cast<std::uint64_t>(run.end - run.begin);
        const Label low = labels.empty() ? kNoLabelBefore : labels.back();
        Label high = 0;
        if (run.olderEnd < older.size()) {
            high = m_labels[static_cast<std::size_t>(run.olderEnd)];
        } else if (low <= kNoLabelAfter - (count + 1) * kGap) {
            high = low + (count + 1) * kGap;
        } else {
            return false;
        }
        const Label step = (high - low) / (count + 1);
        if (count > 0 && step == 0) {
            return false;
        }
        for (std::uint64_t k = 0; k < count; ++k) {
            inserted.push_back(run.begin + static_cast<int>(k));
            labels.push_back(low + step * (k + 1));
        }
        olderNext = run.olderEnd;
    }
    labels.insert(labels.end(), m_labels.begin() + olderNext, m_labels.end());

    const WordList before = std::move(m_list);
    m_list = list;
    const std::vector<Label> olderLabels = std::exchange(m_labels, std::move(labels));
    m_changed += changed;

    // An entry's finding changes only when it changes itself or when a word it holds
    // is gained or lost by a later entry with no holder of that word in between, so
    // the entries to look at again are the inserted ones and the holder just before
    // each word that came or went.
    std::vector<Label> touched;
    for (const int i : removed) {
        const Label label = olderLabels[static_cast<std::size_t>(i)];
        touched.push_back(label);
        forEachWord(before.entry(i), [&](const Word& w) { m_inserted.erase({hashOf(w), label}); });
    }
    for (const int i : inserted) {
        const Label label = m_labels[static_cast<std::size_t>(i)];
        forEachWord(m_list.entry(i), [&](const Word& w) { m_inserted.emplace(hashOf(w), label); });
    }
    std::vector<Label> again;
    const auto previousOf = [&](const Word& w, Label label) {
        if (const Label previous = previousHolder(w, label); previous != kNoLabelBefore) {
            again.push_back(previous);
        }
    };
    for (const int i : removed) {
        const Label label = olderLabels[static_cast<std::size_t>(i)];
        forEachWord(before.entry(i), [&](const Word& w) { previousOf(w, label); });
    }
    for (const int i : inserted) {
        const Label label = m_labels[static_cast<std::size_t>(i)];
        again.push_back(label);
        forEachWord(m_list.entry(i), [&](const Word& w) { previousOf(w, label); });
    }
    std::sort(again.begin(), again.end());
    again.erase(std::unique(again.begin(), again.end()), again.end());
    touched.insert(touched.end(), again.begin(), again.end());
    std::sort(touched.begin(), touched.end());

    for (int lang = 0; lang < 2; ++lang) {
        std::vector<Label> kept;
        kept.reserve(m_firsts[lang].size() + again.size());
        std::set_difference(m_firsts[lang].begin(), m_firsts[lang].end(), touched.begin(),
                            touched.end(), std::back_inserter(kept));
        const auto middle = static_cast<std::ptrdiff_t>(kept.size());
        for (const Label label : again) {
            if (laterDuplicate(lang, positionOf(label)) >= 0) {
                kept.push_back(label);
            }
        }
        std::inplace_merge(kept.begin(), kept.begin() + middle, kept.end());
        m_firsts[lang] = std::move(kept);
    }
    return true;
}

int DuplicateWalk::positionOf(Label label) const {
    // Until the first edit every entry has the label of its position.
    if (m_changed == 0) {
        const std::uint64_t id = label / kGap - 1;
        return label % kGap == 0 && id < m_labels.size() ? static_cast<int>(id) : -1;
    }
    const auto it = std::lower_bound(m_labels.begin(), m_labels.end(), label);
    return it != m_labels.end() && *it == label ? static_cast<int>(it - m_labels.begin()) : -1;
}

bool DuplicateWalk::holds(int position, const Word& w) const {
    if (position < 0) {
        return false;
    }
    const WordEntry& entry = m_list.entry(position);
    if (entry.note() != w.note) {
        return false;
    }
    const AlternativeList words = entry.alternatives(w.lang);
    return std::find(words.begin(), words.end(), w.word) != words.end();
}

DuplicateWalk::Label DuplicateWalk::nextHolder(const Word& w, Label after) const {
    // The index's entries from the first whose label is above `after`.
    const auto firstId = static_cast<int>(
        std::min<std::uint64_t>(after / kGap, static_cast<std::uint64_t>(m_index->size())));
    const int id = m_index->nextPossibleHolder(
        w.lang, w.note, w.word, firstId, [&](int i) { return holds(positionOf(baseLabel(i)), w); });
    Label best = id >= 0 ? baseLabel(id) : kNoLabelAfter;
    const std::uint64_t hash = hashOf(w);
    for (auto it = m_inserted.upper_bound({hash, after});
         it != m_inserted.end() && it->first == hash && it->second < best; ++it) {
        if (holds(positionOf(it->second), w)) {
            best = it->second;
            break;
        }
    }
    return best;
}

DuplicateWalk::Label DuplicateWalk::previousHolder(const Word& w, Label before) const {
    // The index's entries before the first whose label is `before` or above.
    const auto endId = static_cast<int>(std::min<std::uint64_t>(
        (before + kGap - 1) / kGap - 1, static_cast<std::uint64_t>(m_index->size())));
    const int id = m_index->previousPossibleHolder(
        w.lang, w.note, w.word, endId, [&](int i) { return holds(positionOf(baseLabel(i)), w); });
    Label best = id >= 0 ? baseLabel(id) : kNoLabelBefore;
    const std::uint64_t hash = hashOf(w);
    for (auto it = m_inserted.lower_bound({hash, before}); it != m_inserted.begin();) {
        --it;
        if (it->first != hash || it->second <= best) {
            break;
        }
        if (holds(positionOf(it->second), w)) {
            best = it->second;
            break;
        }
    }
    return best;
}

int DuplicateWalk::laterDuplicate(int lang, int position) const {
    // Until the first edit the index answers for the list as it is.
    if (m_changed == 0) {
        return m_index->laterDuplicate(lang, position);
    }
    const WordEntry& entry = m_list.entry(position);
    const Label label = m_labels[static_cast<std::size_t>(position)];
    for (const std::u16string_view word : entry.alternatives(lang)) {
        const Label later = nextHolder(Word{lang, entry.note(), word}, label);
        if (later != kNoLabelAfter) {
            return positionOf(later);
        }
    }
    return -1;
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
    const std::vector<Label>& same = m_firsts[lang];
    const std::vector<Label>& other = m_firsts[1 - lang];
    int foundLang = lang;
    Label first = 0;
    const auto after = position < n ? std::upper_bound(same.begin(), same.end(),
                                                       m_labels[static_cast<std::size_t>(position)])
                                    : same.end();
    if (after != same.end()) {
        first = *after;
    } else if (!other.empty()) {
        foundLang = 1 - lang;
        first = other.front();
    } else if (!same.empty()) {
        first = same.front();
    } else {
        return false;
    }
    const int firstPosition = positionOf(first);
    if (outLang) {
        *outLang = foundLang;
    }
    if (outFirst) {
        *outFirst = firstPosition;
    }
    if (outSecond) {
        *outSecond = laterDuplicate(foundLang, firstPosition);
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
