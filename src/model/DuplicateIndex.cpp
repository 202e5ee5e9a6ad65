#include "model/DuplicateIndex.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "model/WordList.h"

namespace lexicor {

namespace {

std::uint64_t hashOf(std::u16string_view s) {
    return std::hash<std::u16string_view>{}(s);
}

} // namespace

DuplicateIndex::DuplicateIndex(const WordList& list) : m_size(list.count()) {
    std::size_t occurrences = 0;
    list.forEachEntry([&](int, const WordEntry& e) {
        occurrences += e.alternatives(0).size() + e.alternatives(1).size();
    });

    // An open-addressing table from (language, note, alternative) to its key. The
    // texts are viewed in the list, so the table lives only while the list is read.
    struct Key {
        std::uint64_t hash;
        std::u16string_view note;
        std::u16string_view word;
        int lang;
    };
    std::vector<Key> table;
    table.reserve(occurrences);
    std::vector<int> counts;
    counts.reserve(occurrences);
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, 2 * occurrences));
    const std::size_t mask = capacity - 1;
    std::vector<int> slots(capacity, -1);

    m_keyStart.resize(2 * static_cast<std::size_t>(m_size) + 1);
    m_keys.reserve(occurrences);
    list.forEachEntry([&](int id, const WordEntry& e) {
        const std::u16string_view note = e.note();
        const std::uint64_t noteHash = hashOf(note);
        for (int lang = 0; lang < 2; ++lang) {
            m_keyStart[2 * id + lang] = static_cast<int>(m_keys.size());
            for (const std::u16string& word : e.alternatives(lang)) {
                const std::uint64_t hash =
                    (noteHash * 0x9E3779B97F4A7C15ull + hashOf(word)) ^ static_cast<unsigned>(lang);
                std::size_t slot = (hash ^ (hash >> 29)) & mask;
                int key = -1;
                while (slots[slot] >= 0) {
                    const Key& k = table[slots[slot]];
                    if (k.hash == hash && k.lang == lang && k.word == word && k.note == note) {
                        key = slots[slot];
                        break;
                    }
                    slot = (slot + 1) & mask;
                }
                if (key < 0) {
                    key = static_cast<int>(table.size());
                    slots[slot] = key;
                    table.push_back({hash, note, word, lang});
                    counts.push_back(0);
                }
                ++counts[key];
                m_keys.push_back(key);
            }
        }
    });
    m_keyStart[2 * static_cast<std::size_t>(m_size)] = static_cast<int>(m_keys.size());

    m_postings.resize(counts.size());
    int start = 0;
    for (std::size_t key = 0; key < counts.size(); ++key) {
        m_postings[key] = {start, 0, counts[key]};
        start += counts[key];
    }
    m_holders.resize(m_keys.size());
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
}

std::span<const int> DuplicateIndex::keys(int lang, int id) const {
    const std::size_t slot = 2 * static_cast<std::size_t>(id) + lang;
    if (!m_replaced.empty() && m_replaced[slot] >= 0) {
        return m_replacedKeys[m_replaced[slot]];
    }
    return std::span<const int>(m_keys).subspan(m_keyStart[slot],
                                                m_keyStart[slot + 1] - m_keyStart[slot]);
}

int DuplicateIndex::holderAfter(int key, int id) const {
    const Postings& p = m_postings[key];
    const int* begin = m_holders.data() + p.start;
    const int* end = begin + p.length;
    if (p.length == 0 || end[-1] <= id) {
        return -1;
    }
    return *std::upper_bound(begin, end, id);
}

int DuplicateIndex::laterDuplicate(int lang, int id) const {
    for (const int key : keys(lang, id)) {
        const int later = holderAfter(key, id);
        if (later >= 0) {
            return later;
        }
    }
    return -1;
}

void DuplicateIndex::merge(int into, int from) {
    if (m_replaced.empty()) {
        m_replaced.assign(2 * static_cast<std::size_t>(m_size), -1);
    }
    for (int lang = 0; lang < 2; ++lang) {
        std::vector<int> merged;
        for (const int key : keys(lang, into)) {
            if (std::find(merged.begin(), merged.end(), key) == merged.end()) {
                merged.push_back(key);
            }
        }
        for (const int key : keys(lang, from)) {
            // from leaves every key before into joins it, which keeps each key's
            // holders within the room counted when the index was built.
            removeHolder(key, from);
            if (std::find(merged.begin(), merged.end(), key) == merged.end()) {
                merged.push_back(key);
                addHolder(key, into);
            }
        }
        int& replaced = m_replaced[2 * static_cast<std::size_t>(into) + lang];
        if (replaced < 0) {
            replaced = static_cast<int>(m_replacedKeys.size());
            m_replacedKeys.push_back(std::move(merged));
        } else {
            m_replacedKeys[replaced] = std::move(merged);
        }
    }
}

void DuplicateIndex::removeHolder(int key, int id) {
    Postings& p = m_postings[key];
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
    int* begin = m_holders.data() + p.start;
    int* end = begin + p.length;
    int* at = std::lower_bound(begin, end, id);
    if ((at != end && *at == id) || p.length == p.capacity) {
        return;
    }
    std::copy_backward(at, end, end + 1);
    *at = id;
    ++p.length;
}

} // namespace lexicor
