#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/WordEntry.h"

namespace lexicor {

// The ordered entries of a WordList as shared blocks of entries held by value.
// Copying a store copies one pointer per block; a change copies only the block it
// touches when that is still shared with another copy, and a copied entry shares its
// texts, so undo snapshots cost memory in proportion to what changed. Logically every
// copy is deep.
class EntryStore {
public:
    // What a save and the status line ask about all entries.
    struct Counts {
        int notes = 0;
        int flagged[2] = {0, 0};
    };

    int size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    const WordEntry& at(int index) const;

    // Reads entries by index as at() does, without a search when an index falls in
    // the block of the one before or the next: a walk over ascending indices.
    class Cursor {
    public:
        explicit Cursor(const EntryStore& store) : m_store(store) {}
        const WordEntry& at(int index);

    private:
        const EntryStore& m_store;
        std::size_t m_block = 0;
    };
    // The entry made private to this store, ready to change.
    WordEntry& mutableAt(int index);

    void insert(int index, WordEntry entry);
    void append(WordEntry entry);
    // Builds an entry at the end in place, without a move: the way a whole file is read.
    // The last block's counts take the entry in, so no later count walks a loaded list.
    template <class... Args>
    const WordEntry& emplaceBack(Args&&... args) {
        Block& block = blockForAppend();
        const WordEntry& entry = block.items.emplace_back(std::forward<Args>(args)...);
        ++m_size;
        countAppended(block, entry);
        return entry;
    }
    // Inserts a run of entries at index (the end when out of range) in one step: only
    // the block at index is rebuilt, so a long run costs the same anywhere.
    void insertRun(int index, std::vector<WordEntry> entries);
    void erase(int index);
    void clear();
    void reserve(int n);
    void swapEntries(int a, int b);

    // All entries in order (sharing their texts with the store), and the store rebuilt
    // from such a sequence; sorting and shuffling reorder entries, never copy texts.
    std::vector<WordEntry> all() const;
    void assign(std::vector<WordEntry> entries);

    // Calls f(index, entry) for every entry in order without a lookup per index.
    template <class F>
    void forEach(F&& f) const {
        int index = 0;
        for (const auto& block : m_blocks) {
            for (const WordEntry& entry : block->items) {
                f(index++, entry);
            }
        }
    }

    // The first index in [first, last) whose entry pred(index, entry) accepts, walking
    // up (findForward) or down (findBackward) block by block; -1 when none does.
    template <class F>
    int findForward(int first, int last, F&& pred) const {
        if (first >= last) {
            return -1;
        }
        auto [block, offset] = locate(first);
        int index = first;
        for (auto b = static_cast<std::size_t>(block); b < m_blocks.size(); ++b, offset = 0) {
            const std::vector<WordEntry>& items = m_blocks[b]->items;
            for (auto i = static_cast<std::size_t>(offset); i < items.size(); ++i, ++index) {
                if (index >= last) {
                    return -1;
                }
                if (pred(index, items[i])) {
                    return index;
                }
            }
        }
        return -1;
    }
    template <class F>
    int findBackward(int first, int last, F&& pred) const {
        if (first >= last) {
            return -1;
        }
        auto [block, offset] = locate(last - 1);
        int index = last - 1;
        for (int b = block; b >= 0; --b) {
            const std::vector<WordEntry>& items = m_blocks[static_cast<std::size_t>(b)]->items;
            if (b != block) {
                offset = static_cast<int>(items.size()) - 1;
            }
            for (int i = offset; i >= 0; --i, --index) {
                if (index < first) {
                    return -1;
                }
                if (pred(index, items[static_cast<std::size_t>(i)])) {
                    return index;
                }
            }
        }
        return -1;
    }

    // Kept per block and counted again only for blocks changed since, so asking costs
    // a step per block, not per entry.
    Counts counts() const;

    bool operator==(const EntryStore& other) const;

    // How many blocks hold the entries; for tests of the sharing.
    int blockCount() const { return static_cast<int>(m_blocks.size()); }
    bool sharesBlockWith(const EntryStore& other, int index) const;
    bool sharesEntryWith(const EntryStore& other, int index) const;
    // Whether the two hold the very same blocks: then neither has changed since one
    // was copied from the other.
    bool sharesAllBlocksWith(const EntryStore& other) const {
        return m_size == other.m_size && m_blocks == other.m_blocks;
    }

    // Where this store differs from older, a copy it was made from: each run replaces
    // older's entries [olderBegin, olderEnd) by this store's [begin, end), the runs in
    // order and apart. Blocks never change while shared, so a block both still hold is
    // unchanged and the runs are found block by block; they may include unchanged
    // entries of a changed block, or all entries when nothing is shared.
    struct ChangedRun {
        int olderBegin;
        int olderEnd;
        int begin;
        int end;
    };
    std::vector<ChangedRun> changesSince(const EntryStore& older) const;

private:
    struct Block {
        Block() = default;
        // A copy is made to be changed, so it starts uncounted.
        Block(const Block& other) : items(other.items) {}
        Block& operator=(const Block&) = delete;

        std::vector<WordEntry> items;
        // The counts of items packed as notes, flagged 0 and flagged 1 in 16 bits each,
        // or kUncounted. Atomic: stores on several threads may share the block.
        mutable std::atomic<std::uint64_t> counts{kUncounted};
    };
    static constexpr std::uint64_t kUncounted = ~std::uint64_t{0};
    static std::uint64_t countsOf(const Block& block);

    // Blocks grow to kMaxBlock and are then split in halves; appends fill to kTarget.
    static constexpr int kTarget = 256;
    static constexpr int kMaxBlock = 2 * kTarget;

    std::pair<int, int> locate(int index) const;
    // The last block, ready to take one more entry (a new block when it is full); its
    // counts stay as they are, since an append only adds to them.
    Block& blockForAppend();
    static void countAppended(Block& block, const WordEntry& entry) {
        const std::uint64_t packed = block.counts.load(std::memory_order_relaxed);
        if (packed != kUncounted) {
            block.counts.store(packed + entryCounts(entry), std::memory_order_relaxed);
        }
    }
    // An entry's share of its block's packed counts.
    static std::uint64_t entryCounts(const WordEntry& entry) {
        return std::uint64_t{entry.hasNote()} | std::uint64_t{entry.isFlagged(0)} << 16 |
               std::uint64_t{entry.isFlagged(1)} << 32;
    }
    Block& mutableBlock(int block);
    void renumberFrom(int block);

    std::vector<std::shared_ptr<Block>> m_blocks;
    // m_starts[b] is the index of the first entry of block b.
    std::vector<int> m_starts;
    int m_size = 0;
};

} // namespace lexicor
