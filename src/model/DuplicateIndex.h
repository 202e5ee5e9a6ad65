#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexicor {

class WordEntry;
class WordList;

// The entries of a list indexed by (language, note, alternative), so the duplicate
// walk finds the later holders of a word without comparing entry with entry.
//
// Each distinct (language, note, alternative) is a key; every entry has its keys per
// language in the order of its alternatives, and every key its holders as ascending
// ids. Ids are the positions at the time the index was built; they stay in list order
// while entries are removed, so they serve the walk as positions.
//
// Entry j holds word a exactly when a is one of j's alternatives: a word with a single
// alternative equals it, and an empty word has none, so the whole-word case of
// containsWord adds nothing here.
//
// A changing index views the texts of the list it was built from, which must outlive
// it unchanged, and takes remove() and rekey() as entries are merged. A fixed index
// keeps no view of the texts once built: it answers laterDuplicate for the list as it
// was then, and tells which entries may hold a word by its hash alone, so it still
// serves a caller that checks the texts of a list changed since.
class DuplicateIndex {
public:
    enum class Use { Fixed, Changing };

    DuplicateIndex(const WordList& list, Use use);

    // The number of entries indexed.
    int size() const { return m_size; }

    // The walk's finding for (lang, id): the smallest later entry sharing the first
    // alternative of id that any later entry shares, or -1.
    int laterDuplicate(int lang, int id);

    // Fixed index only: the first entry from firstId on (the last before endId) that
    // may hold word with note in lang and that accept(id) takes, or -1. Only hashes
    // are compared, so accept checks the texts.
    template <class Accept>
    int nextPossibleHolder(int lang, std::u16string_view note, std::u16string_view word,
                           int firstId, Accept&& accept) const {
        const std::span<const std::uint64_t> run = hashRun(lang, note, word);
        for (auto it = occurrenceBound(run, firstId); it != run.end(); ++it) {
            const int id = idOf(*it, lang);
            if (id >= 0 && accept(id)) {
                return id;
            }
        }
        return -1;
    }
    template <class Accept>
    int previousPossibleHolder(int lang, std::u16string_view note, std::u16string_view word,
                               int endId, Accept&& accept) const {
        const std::span<const std::uint64_t> run = hashRun(lang, note, word);
        for (auto it = occurrenceBound(run, endId); it != run.begin();) {
            const int id = idOf(*--it, lang);
            if (id >= 0 && accept(id)) {
                return id;
            }
        }
        return -1;
    }

    // Entry id leaves the list.
    void remove(int id);
    // Entry id now holds the words of entry. Besides id, only an entry that precedes
    // id as a holder of a word id gained can have gained a later duplicate;
    // gained(lang, holder) is called for each such entry. Every other entry can only
    // have lost later duplicates.
    template <class F>
    void rekey(int id, const WordEntry& entry, F&& gained) {
        for (int lang = 0; lang < 2; ++lang) {
            rekeyLanguage(id, lang, entry);
            for (const int holder : m_gained) {
                gained(lang, holder);
            }
        }
    }

private:
    struct Item {
        std::uint64_t hash;
        std::uint32_t occurrence;
        std::uint32_t slot;
    };
    struct Postings {
        int start;
        int length;
        int capacity;
        // Holders that outgrow their room, and those of a word that very many entries
        // share, live in m_large[large], so changes never shift long arrays.
        int large = -1;
    };
    // The keys of an entry that has changed. Keys before firstLive have no later
    // holder; that changes only when the entry is reported as gained, which resets it.
    struct ChangedKeys {
        std::vector<int> keys;
        std::size_t firstLive = 0;
    };
    // A word that no entry of the list held when the index was built.
    struct NewKey {
        int lang;
        std::u16string note;
        std::u16string word;
    };

    static void radixSortByHigherHalf(std::vector<std::uint64_t>& values);
    std::span<const std::uint64_t> hashRun(int lang, std::u16string_view note,
                                           std::u16string_view word) const;
    std::span<const std::uint64_t>::iterator occurrenceBound(std::span<const std::uint64_t> run,
                                                             int id) const;
    int idOf(std::uint64_t sorted, int lang) const;
    std::pair<std::u16string_view, std::u16string_view> textOf(std::uint32_t occurrence) const;
    void addGroup(std::span<const Item> group);
    std::span<const int> keys(int lang, int id) const;
    int findOrAddKey(int lang, std::u16string_view note, std::u16string_view word);
    void rekeyLanguage(int id, int lang, const WordEntry& entry);
    int holderAfter(int key, int id) const;
    int holderBefore(int key, int id) const;
    bool holds(int key, int id) const;
    void removeHolder(int key, int id);
    void addHolder(int key, int id);
    std::size_t slotOf(int lang, int id) const { return 2 * static_cast<std::size_t>(id) + lang; }

    int m_size = 0;
    bool m_changing = false;
    // Occurrences, one per alternative of an entry in a language, in list order: those
    // of slot id * 2 + lang are m_keyStart[slot] .. m_keyStart[slot + 1]. A fixed
    // index keeps for each the smallest later entry holding the same key, or -1.
    std::vector<int> m_keyStart;
    std::vector<int> m_nextHolder;
    // Keys are found by hash: the occurrences sorted by the higher half of their hash
    // (beside the occurrence number); a changing index keeps each with its full hash
    // and slot, and the keys made later in m_newKeys.
    std::vector<const WordEntry*> m_entries;
    std::vector<std::uint64_t> m_sorted;
    std::vector<std::uint64_t> m_hash;
    std::vector<std::uint32_t> m_slot;
    std::unordered_multimap<std::uint64_t, int> m_newKeyByHash;
    std::vector<NewKey> m_newKeys;
    int m_firstNewKey = 0;
    // The key of each occurrence; m_changedKeys[m_changed[slot]] replaces those of an
    // entry that has changed.
    std::vector<int> m_entryKeys;
    std::vector<int> m_changed;
    std::vector<ChangedKeys> m_changedKeys;
    // Holders of each key in m_holders[start .. start + length) or in m_large.
    std::vector<Postings> m_postings;
    std::vector<int> m_holders;
    std::vector<std::set<int>> m_large;
    std::vector<int> m_gained;
    std::vector<int> m_mark;
    int m_markCount = 0;
};

} // namespace lexicor
