#include "model/DuplicateIndex.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "model/WordList.h"

namespace lexicor {

namespace {

constexpr int kLargePostings = 128;

std::uint64_t hashOf(int lang, std::u16string_view note, std::u16string_view word) {
    const std::hash<std::u16string_view> hash;
    return (hash(note) * 0x9E3779B97F4A7C15ull + hash(word)) ^ static_cast<unsigned>(lang);
}

} // namespace

DuplicateIndex::DuplicateIndex(const WordList& list) : m_size(list.count()) {
    std::size_t occurrences = 0;
    list.forEachEntry([&](int, const WordEntry& e) {
        occurrences += e.alternatives(0).size() + e.alternatives(1).size();
    });
    m_table.reserve(occurrences);
    m_postings.reserve(occurrences);
    m_slots.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * occurrences)), -1);
    m_keyStart.resize(2 * static_cast<std::size_t>(m_size) + 1);
    m_entryKeys.reserve(occurrences);
    list.forEachEntry([&](int id, const WordEntry& e) {
        for (int lang = 0; lang < 2; ++lang) {
            m_keyStart[slotOf(lang, id)] = static_cast<int>(m_entryKeys.size());
            for (const std::u16string& word : e.alternatives(lang)) {
                const int key = findOrAddKey(lang, e.note(), word, false);
                ++m_postings[key].capacity;
                m_entryKeys.push_back(key);
            }
        }
    });
    m_keyStart[2 * static_cast<std::size_t>(m_size)] = static_cast<int>(m_entryKeys.size());

    int start = 0;
    for (Postings& p : m_postings) {
        p.start = start;
        start += p.capacity;
    }
    m_holders.resize(m_entryKeys.size());
    for (int id = 0; id < m_size; ++id) {
        for (int lang = 0; lang < 2; ++lang) {
            for (const int key : keys(lang, id)) {
                Postings& p = m_postings[key];
                // An entry that repeats an alternative holds its key once.
                if (p.length == 0 || m_holders[p.start + p.length - 1] != id) {
                    m_holders[p.start + p.length++] = id;
                }
            }
        }
    }
    for (Postings& p : m_postings) {
        if (p.length > kLargePostings) {
            p.large = static_cast<int>(m_large.size());
            m_large.emplace_back(m_holders.begin() + p.start,
                                 m_holders.begin() + p.start + p.length);
        }
    }
}

std::span<const int> DuplicateIndex::keys(int lang, int id) const {
    const std::size_t slot = slotOf(lang, id);
    if (!m_changed.empty() && m_changed[slot] >= 0) {
        return m_changedKeys[m_changed[slot]].keys;
    }
    return std::span<const int>(m_entryKeys)
        .subspan(m_keyStart[slot], m_keyStart[slot + 1] - m_keyStart[slot]);
}

int DuplicateIndex::laterDuplicate(int lang, int id) {
    const std::size_t slot = slotOf(lang, id);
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

int DuplicateIndex::findOrAddKey(int lang, std::u16string_view note, std::u16string_view word,
                                 bool copyTexts) {
    const std::uint64_t hash = hashOf(lang, note, word);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = (hash ^ (hash >> 29)) & mask;
    while (m_slots[slot] >= 0) {
        const Key& k = m_table[m_slots[slot]];
        if (k.hash == hash && k.lang == lang && k.word == word && k.note == note) {
            return m_slots[slot];
        }
        slot = (slot + 1) & mask;
    }
    if (copyTexts) {
        note = m_texts.emplace_back(note);
        word = m_texts.emplace_back(word);
    }
    const int key = static_cast<int>(m_table.size());
    m_table.push_back({hash, note, word, lang});
    m_postings.push_back({0, 0, 0});
    m_slots[slot] = key;
    if (2 * m_table.size() > m_slots.size()) {
        growTable();
    }
    return key;
}

void DuplicateIndex::growTable() {
    m_slots.assign(2 * m_slots.size(), -1);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t key = 0; key < m_table.size(); ++key) {
        const std::uint64_t hash = m_table[key].hash;
        std::size_t slot = (hash ^ (hash >> 29)) & mask;
        while (m_slots[slot] >= 0) {
            slot = (slot + 1) & mask;
        }
        m_slots[slot] = static_cast<int>(key);
    }
}

void DuplicateIndex::rekeyLanguage(int id, int lang, const WordEntry& entry) {
    m_gained.clear();
    std::vector<int> fresh;
    fresh.reserve(entry.alternatives(lang).size());
    for (const std::u16string& word : entry.alternatives(lang)) {
        fresh.push_back(findOrAddKey(lang, entry.note(), word, true));
    }
    if (m_changed.empty()) {
        m_changed.assign(2 * static_cast<std::size_t>(m_size), -1);
    }
    m_mark.resize(m_table.size(), 0);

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
