#include "model/DuplicateIndex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>

#include "model/WordList.h"

namespace lexicor {

namespace {

constexpr int kLargePostings = 128;

std::uint64_t mixHash(int lang, std::uint64_t noteHash, std::uint64_t wordHash) {
    return (noteHash * 0x9E3779B97F4A7C15ull + wordHash) ^ static_cast<unsigned>(lang);
}

} // namespace

DuplicateIndex::DuplicateIndex(const WordList& list, Use use)
    : m_size(list.count()), m_changing(use == Use::Changing) {
    // Every occurrence sorted by hash: equal words then lie side by side in list
    // order, which a hash table would reach only by random access per word. The sort
    // looks at the higher half of the hash; the full hash and the texts tell a
    // collision.
    m_entries.reserve(static_cast<std::size_t>(m_size));
    m_keyStart.resize(2 * static_cast<std::size_t>(m_size) + 1);
    list.forEachEntry([&](int id, const WordEntry& e) {
        m_entries.push_back(&e);
        const std::hash<std::u16string_view> hash;
        const std::uint64_t noteHash = hash(e.note());
        for (int lang = 0; lang < 2; ++lang) {
            const std::size_t slot = slotOf(lang, id);
            m_keyStart[slot] = static_cast<int>(m_hash.size());
            for (const std::u16string_view word : e.alternatives(lang)) {
                const std::uint64_t h = mixHash(lang, noteHash, hash(word));
                m_sorted.push_back((h >> 32 << 32) | m_hash.size());
                m_hash.push_back(h);
                m_slot.push_back(static_cast<std::uint32_t>(slot));
            }
        }
    });
    const std::size_t occurrences = m_hash.size();
    m_keyStart[2 * static_cast<std::size_t>(m_size)] = static_cast<int>(occurrences);
    radixSortByHigherHalf(m_sorted);

    if (m_changing) {
        m_entryKeys.resize(occurrences);
        m_postings.reserve(occurrences);
        m_holders.reserve(occurrences);
    } else {
        m_nextHolder.assign(occurrences, -1);
    }
    // Each run of equal halves, split by the full hash and the texts, yields the keys
    // with their holders in list order.
    std::vector<Item> run;
    std::vector<Item> rest;
    for (std::size_t begin = 0; begin < occurrences;) {
        std::size_t end = begin + 1;
        while (end < occurrences && m_sorted[end] >> 32 == m_sorted[begin] >> 32) {
            ++end;
        }
        if (end - begin == 1) {
            if (m_changing) {
                const auto occurrence = static_cast<std::uint32_t>(m_sorted[begin]);
                const Item single{m_hash[occurrence], occurrence, m_slot[occurrence]};
                addGroup(std::span<const Item>(&single, 1));
            }
            begin = end;
            continue;
        }
        run.clear();
        for (std::size_t i = begin; i < end; ++i) {
            const auto occurrence = static_cast<std::uint32_t>(m_sorted[i]);
            run.push_back({m_hash[occurrence], occurrence, m_slot[occurrence]});
        }
        while (!run.empty()) {
            const Item first = run.front();
            const auto text = textOf(first.occurrence);
            auto group = std::stable_partition(run.begin(), run.end(), [&](const Item& item) {
                return item.hash == first.hash && item.slot % 2 == first.slot % 2 &&
                       textOf(item.occurrence) == text;
            });
            addGroup(std::span<const Item>(run.begin(), group));
            rest.assign(group, run.end());
            run.swap(rest);
        }
        begin = end;
    }
    m_firstNewKey = static_cast<int>(m_postings.size());
    for (Postings& p : m_postings) {
        if (p.length > kLargePostings) {
            p.large = static_cast<int>(m_large.size());
            m_large.emplace_back(m_holders.begin() + p.start,
                                 m_holders.begin() + p.start + p.length);
        }
    }
    if (!m_changing) {
        m_hash = {};
        m_slot = {};
        m_entries = {};
    }
}

std::pair<std::u16string_view, std::u16string_view>
DuplicateIndex::textOf(std::uint32_t occurrence) const {
    const std::uint32_t slot = m_slot[occurrence];
    const WordEntry& e = *m_entries[slot / 2];
    const int k = static_cast<int>(occurrence) - m_keyStart[slot];
    return {e.note(), e.alternatives(static_cast<int>(slot % 2))[k]};
}

void DuplicateIndex::radixSortByHigherHalf(std::vector<std::uint64_t>& values) {
    // Least significant digit first, stable, so equal halves keep their order.
    constexpr int kShifts[] = {32, 43, 54};
    std::vector<std::uint64_t> buffer(values.size());
    for (const int shift : kShifts) {
        std::array<std::uint32_t, 2048> counts{};
        for (const std::uint64_t v : values) {
            ++counts[(v >> shift) & 2047];
        }
        std::uint32_t start = 0;
        for (std::uint32_t& bucket : counts) {
            const std::uint32_t size = bucket;
            bucket = start;
            start += size;
        }
        for (const std::uint64_t v : values) {
            buffer[counts[(v >> shift) & 2047]++] = v;
        }
        values.swap(buffer);
    }
}

void DuplicateIndex::addGroup(std::span<const Item> group) {
    if (!m_changing) {
        int later = -1;
        int current = -1;
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            const int id = static_cast<int>(it->slot / 2);
            if (id != current) {
                later = current;
                current = id;
            }
            m_nextHolder[it->occurrence] = later;
        }
        return;
    }
    const int key = static_cast<int>(m_postings.size());
    Postings& p = m_postings.emplace_back(Postings{static_cast<int>(m_holders.size()), 0, 0});
    for (const Item& item : group) {
        m_entryKeys[item.occurrence] = key;
        const int id = static_cast<int>(item.slot / 2);
        // An entry that repeats an alternative holds its key once.
        if (p.length == 0 || m_holders.back() != id) {
            m_holders.push_back(id);
            ++p.length;
        }
    }
    p.capacity = p.length;
}

std::span<const int> DuplicateIndex::keys(int lang, int id) const {
    const std::size_t slot = slotOf(lang, id);
    if (!m_changed.empty() && m_changed[slot] >= 0) {
        return m_changedKeys[m_changed[slot]].keys;
    }
    return std::span<const int>(m_entryKeys)
        .subspan(m_keyStart[slot], m_keyStart[slot + 1] - m_keyStart[slot]);
}

std::span<const std::uint64_t> DuplicateIndex::hashRun(int lang, std::u16string_view note,
                                                       std::u16string_view word) const {
    const std::hash<std::u16string_view> hash;
    const std::uint64_t half = mixHash(lang, hash(note), hash(word)) >> 32;
    const auto [begin, end] =
        std::equal_range(m_sorted.begin(), m_sorted.end(), half << 32,
                         [](std::uint64_t a, std::uint64_t b) { return a >> 32 < b >> 32; });
    return {begin, end};
}

std::span<const std::uint64_t>::iterator
DuplicateIndex::occurrenceBound(std::span<const std::uint64_t> run, int id) const {
    const auto first = static_cast<std::uint32_t>(m_keyStart[slotOf(0, std::clamp(id, 0, m_size))]);
    return std::lower_bound(run.begin(), run.end(), first,
                            [](std::uint64_t sorted, std::uint32_t o) {
                                return static_cast<std::uint32_t>(sorted) < o;
                            });
}

int DuplicateIndex::idOf(std::uint64_t sorted, int lang) const {
    const auto occurrence = static_cast<int>(static_cast<std::uint32_t>(sorted));
    const auto slot = static_cast<std::size_t>(
        std::upper_bound(m_keyStart.begin(), m_keyStart.end(), occurrence) - m_keyStart.begin() -
        1);
    return static_cast<int>(slot % 2) == lang ? static_cast<int>(slot / 2) : -1;
}

int DuplicateIndex::laterDuplicate(int lang, int id) {
    const std::size_t slot = slotOf(lang, id);
    if (!m_changing) {
        for (int k = m_keyStart[slot]; k < m_keyStart[slot + 1]; ++k) {
            if (m_nextHolder[k] >= 0) {
                return m_nextHolder[k];
            }
        }
        return -1;
    }
    if (!m_changed.empty() && m_changed[slot] >= 0) {
        // An entry that gathers many words is asked again after every merge; skipping
        // its spent keys keeps that from growing with its words.
        ChangedKeys& changed = m_changedKeys[m_changed[slot]];
        for (; changed.firstLive < changed.keys.size(); ++changed.firstLive) {
            const int later = holderAfter(changed.keys[changed.firstLive], id);
            if (later >= 0) {
                return later;
            }
        }
        return -1;
    }
    for (const int key : keys(lang, id)) {
        const int later = holderAfter(key, id);
        if (later >= 0) {
            return later;
        }
    }
    return -1;
}

void DuplicateIndex::remove(int id) {
    for (int lang = 0; lang < 2; ++lang) {
        for (const int key : keys(lang, id)) {
            removeHolder(key, id);
        }
        if (!m_changed.empty() && m_changed[slotOf(lang, id)] >= 0) {
            m_changedKeys[m_changed[slotOf(lang, id)]] = {};
        }
    }
}

int DuplicateIndex::findOrAddKey(int lang, std::u16string_view note, std::u16string_view word) {
    const std::hash<std::u16string_view> hash;
    const std::uint64_t h = mixHash(lang, hash(note), hash(word));
    const std::pair text(note, word);
    const std::uint64_t half = h >> 32 << 32;
    for (auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), half);
         it != m_sorted.end() && *it >> 32 == h >> 32; ++it) {
        const auto occurrence = static_cast<std::uint32_t>(*it);
        if (m_hash[occurrence] == h && static_cast<int>(m_slot[occurrence] % 2) == lang &&
            textOf(occurrence) == text) {
            return m_entryKeys[occurrence];
        }
    }
    const auto [begin, end] = m_newKeyByHash.equal_range(h);
    for (auto it = begin; it != end; ++it) {
        const NewKey& k = m_newKeys[it->second - m_firstNewKey];
        if (k.lang == lang && k.note == note && k.word == word) {
            return it->second;
        }
    }
    // A merge re-parses the words it joins; should that ever change a word, the
    // result is a word no entry held before.
    const int key = static_cast<int>(m_postings.size());
    m_postings.push_back({0, 0, 0});
    m_newKeys.push_back({lang, std::u16string(note), std::u16string(word)});
    m_newKeyByHash.emplace(h, key);
    return key;
}

void DuplicateIndex::rekeyLanguage(int id, int lang, const WordEntry& entry) {
    m_gained.clear();
    std::vector<int> fresh;
    fresh.reserve(entry.alternatives(lang).size());
    for (const std::u16string_view word : entry.alternatives(lang)) {
        fresh.push_back(findOrAddKey(lang, entry.note(), word));
    }
    if (m_changed.empty()) {
        m_changed.assign(2 * static_cast<std::size_t>(m_size), -1);
    }
    m_mark.resize(m_postings.size(), 0);

    const std::span<const int> old = keys(lang, id);
    const int mark = ++m_markCount;
    for (const int key : fresh) {
        m_mark[key] = mark;
    }
    for (const int key : old) {
        if (m_mark[key] != mark) {
            removeHolder(key, id);
        }
    }
    for (const int key : fresh) {
        if (holds(key, id)) {
            continue;
        }
        addHolder(key, id);
        const int before = holderBefore(key, id);
        if (before >= 0) {
            m_gained.push_back(before);
            const int changed = m_changed[slotOf(lang, before)];
            if (changed >= 0) {
                m_changedKeys[changed].firstLive = 0;
            }
        }
    }

    // The spent keys stay spent when the words before them are the same.
    int& changed = m_changed[slotOf(lang, id)];
    std::size_t firstLive = 0;
    if (changed >= 0) {
        const std::size_t spent = m_changedKeys[changed].firstLive;
        if (spent <= fresh.size() && std::equal(old.begin(), old.begin() + spent, fresh.begin())) {
            firstLive = spent;
        }
    } else {
        changed = static_cast<int>(m_changedKeys.size());
        m_changedKeys.emplace_back();
    }
    m_changedKeys[changed] = {std::move(fresh), firstLive};
}

int DuplicateIndex::holderAfter(int key, int id) const {
    const Postings& p = m_postings[key];
    if (p.large >= 0) {
        const auto later = m_large[p.large].upper_bound(id);
        return later == m_large[p.large].end() ? -1 : *later;
    }
    const int* begin = m_holders.data() + p.start;
    const int* end = begin + p.length;
    if (p.length == 0 || end[-1] <= id) {
        return -1;
    }
    return *std::upper_bound(begin, end, id);
}

int DuplicateIndex::holderBefore(int key, int id) const {
    const Postings& p = m_postings[key];
    if (p.large >= 0) {
        const auto at = m_large[p.large].lower_bound(id);
        return at == m_large[p.large].begin() ? -1 : *std::prev(at);
    }
    const int* begin = m_holders.data() + p.start;
    const int* at = std::lower_bound(begin, begin + p.length, id);
    return at == begin ? -1 : at[-1];
}

bool DuplicateIndex::holds(int key, int id) const {
    const Postings& p = m_postings[key];
    if (p.large >= 0) {
        return m_large[p.large].contains(id);
    }
    const int* begin = m_holders.data() + p.start;
    return std::binary_search(begin, begin + p.length, id);
}

void DuplicateIndex::removeHolder(int key, int id) {
    Postings& p = m_postings[key];
    if (p.large >= 0) {
        m_large[p.large].erase(id);
        return;
    }
    int* begin = m_holders.data() + p.start;
    int* end = begin + p.length;
    int* at = std::lower_bound(begin, end, id);
    if (at != end && *at == id) {
        std::copy(at + 1, end, at);
        --p.length;
    }
}

void DuplicateIndex::addHolder(int key, int id) {
    Postings& p = m_postings[key];
    if (p.large < 0 && p.length == p.capacity) {
        p.large = static_cast<int>(m_large.size());
        m_large.emplace_back(m_holders.begin() + p.start, m_holders.begin() + p.start + p.length);
    }
    if (p.large >= 0) {
        m_large[p.large].insert(id);
        return;
    }
    int* begin = m_holders.data() + p.start;
    int* end = begin + p.length;
    int* at = std::lower_bound(begin, end, id);
    if (at != end && *at == id) {
        return;
    }
    std::copy_backward(at, end, end + 1);
    *at = id;
    ++p.length;
}

} // namespace lexicor
