#include "model/EntryStore.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

namespace lexicor {
namespace {

// A use count of one means no other store can still reach the object; the fence
// orders our writes after every access another thread made before letting go of it.
template <class T>
bool isUnique(const std::shared_ptr<T>& p) {
    if (p.use_count() != 1) {
        return false;
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    return true;
}

const WordEntry& emptyEntry() {
    static const WordEntry empty;
    return empty;
}

} // namespace

std::pair<int, int> EntryStore::locate(int index) const {
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    const auto block = static_cast<int>(it - m_starts.begin()) - 1;
    return {block, index - m_starts[block]};
}

EntryStore::Block& EntryStore::mutableBlock(int block) {
    std::shared_ptr<Block>& p = m_blocks[block];
    if (!isUnique(p)) {
        p = std::make_shared<Block>(*p);
    } else {
        p->counts.store(kUncounted, std::memory_order_relaxed);
    }
    return *p;
}

void EntryStore::renumberFrom(int block) {
    int start =
        block > 0 ? m_starts[block - 1] + static_cast<int>(m_blocks[block - 1]->items.size()) : 0;
    for (std::size_t b = static_cast<std::size_t>(block); b < m_blocks.size(); ++b) {
        m_starts[b] = start;
        start += static_cast<int>(m_blocks[b]->items.size());
    }
}

const WordEntry& EntryStore::at(int index) const {
    // Callers pass valid indices; a stray one reads an empty entry, never memory.
    if (index < 0 || index >= m_size) {
        return emptyEntry();
    }
    const auto [block, offset] = locate(index);
    return m_blocks[block]->items[offset];
}

const WordEntry& EntryStore::Cursor::at(int index) {
    const EntryStore& s = m_store;
    const auto holds = [&s, index](std::size_t block) {
        return block < s.m_blocks.size() && index >= s.m_starts[block] &&
               index - s.m_starts[block] < static_cast<int>(s.m_blocks[block]->items.size());
    };
    if (!holds(m_block)) {
        if (holds(m_block + 1)) {
            ++m_block;
        } else if (index >= 0 && index < s.m_size) {
            m_block = static_cast<std::size_t>(s.locate(index).first);
        } else {
            return emptyEntry();
        }
    }
    return s.m_blocks[m_block]->items[static_cast<std::size_t>(index - s.m_starts[m_block])];
}

WordEntry& EntryStore::mutableAt(int index) {
    const auto [block, offset] = locate(index);
    return mutableBlock(block).items[offset];
}

void EntryStore::insert(int index, WordEntry entry) {
    if (index >= m_size || m_blocks.empty()) {
        append(std::move(entry));
        return;
    }
    index = std::max(index, 0);
    const auto [block, offset] = locate(index);
    Block& b = mutableBlock(block);
    b.items.insert(b.items.begin() + offset, std::move(entry));
    ++m_size;
    if (static_cast<int>(b.items.size()) > kMaxBlock) {
        auto second = std::make_shared<Block>();
        const auto half = b.items.begin() + static_cast<std::ptrdiff_t>(b.items.size() / 2);
        second->items.assign(std::make_move_iterator(half), std::make_move_iterator(b.items.end()));
        b.items.erase(half, b.items.end());
        m_blocks.insert(m_blocks.begin() + block + 1, std::move(second));
        m_starts.insert(m_starts.begin() + block + 1, 0);
    }
    renumberFrom(block + 1);
}

void EntryStore::insertRun(int index, std::vector<WordEntry> entries) {
    if (entries.empty()) {
        return;
    }
    const int added = static_cast<int>(entries.size());
    if (index < 0 || index >= m_size || m_blocks.empty()) {
        for (WordEntry& entry : entries) {
            emplaceBack(std::move(entry));
        }
        return;
    }
    const auto [block, offset] = locate(index);
    const std::vector<WordEntry>& old = m_blocks[block]->items;
    std::vector<WordEntry> run;
    run.reserve(old.size() + entries.size());
    run.insert(run.end(), old.begin(), old.begin() + offset);
    run.insert(run.end(), std::make_move_iterator(entries.begin()),
               std::make_move_iterator(entries.end()));
    run.insert(run.end(), old.begin() + offset, old.end());
    std::vector<std::shared_ptr<Block>> pieces;
    for (std::size_t start = 0; start < run.size(); start += kTarget) {
        auto piece = std::make_shared<Block>();
        const std::size_t end = std::min(run.size(), start + kTarget);
        piece->items.assign(std::make_move_iterator(run.begin() + start),
                            std::make_move_iterator(run.begin() + end));
        pieces.push_back(std::move(piece));
    }
    m_blocks.erase(m_blocks.begin() + block);
    m_blocks.insert(m_blocks.begin() + block, pieces.begin(), pieces.end());
    m_starts.erase(m_starts.begin() + block);
    m_starts.insert(m_starts.begin() + block, pieces.size(), 0);
    m_size += added;
    renumberFrom(block);
}

void EntryStore::append(WordEntry entry) {
    emplaceBack(std::move(entry));
}

EntryStore::Block& EntryStore::blockForAppend() {
    if (m_blocks.empty() || static_cast<int>(m_blocks.back()->items.size()) >= kTarget) {
        auto block = std::make_shared<Block>();
        block->items.reserve(kTarget);
        block->counts.store(0, std::memory_order_relaxed);
        m_blocks.push_back(std::move(block));
        m_starts.push_back(m_size);
        return *m_blocks.back();
    }
    std::shared_ptr<Block>& last = m_blocks.back();
    if (!isUnique(last)) {
        last = std::make_shared<Block>(*last);
    }
    return *last;
}

void EntryStore::erase(int index) {
    if (index < 0 || index >= m_size) {
        return;
    }
    const auto [block, offset] = locate(index);
    Block& b = mutableBlock(block);
    b.items.erase(b.items.begin() + offset);
    --m_size;
    if (b.items.empty()) {
        m_blocks.erase(m_blocks.begin() + block);
        m_starts.erase(m_starts.begin() + block);
    }
    if (block < static_cast<int>(m_blocks.size())) {
        renumberFrom(block);
    }
}

void EntryStore::clear() {
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
}

void EntryStore::reserve(int n) {
    if (n > 0) {
        m_blocks.reserve(m_blocks.size() + static_cast<std::size_t>(n / kTarget + 1));
        m_starts.reserve(m_blocks.capacity());
    }
}

void EntryStore::swapEntries(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= m_size || b >= m_size) {
        return;
    }
    const auto [blockA, offsetA] = locate(a);
    const auto [blockB, offsetB] = locate(b);
    WordEntry& first = mutableBlock(blockA).items[offsetA];
    WordEntry& second = mutableBlock(blockB).items[offsetB];
    std::swap(first, second);
}

std::vector<WordEntry> EntryStore::all() const {
    std::vector<WordEntry> all;
    all.reserve(static_cast<std::size_t>(m_size));
    for (const auto& block : m_blocks) {
        all.insert(all.end(), block->items.begin(), block->items.end());
    }
    return all;
}

void EntryStore::assign(std::vector<WordEntry> entries) {
    clear();
    m_size = static_cast<int>(entries.size());
    const std::size_t count = entries.size();
    m_blocks.reserve(count / kTarget + 1);
    m_starts.reserve(count / kTarget + 1);
    for (std::size_t start = 0; start < count; start += kTarget) {
        const std::size_t end = std::min(count, start + kTarget);
        auto block = std::make_shared<Block>();
        block->items.assign(std::make_move_iterator(entries.begin() + start),
                            std::make_move_iterator(entries.begin() + end));
        m_blocks.push_back(std::move(block));
        m_starts.push_back(static_cast<int>(start));
    }
}

std::uint64_t EntryStore::countsOf(const Block& block) {
    std::uint64_t packed = block.counts.load(std::memory_order_relaxed);
    if (packed != kUncounted) {
        return packed;
    }
    packed = 0;
    for (const WordEntry& entry : block.items) {
        packed += entryCounts(entry);
    }
    block.counts.store(packed, std::memory_order_relaxed);
    return packed;
}

EntryStore::Counts EntryStore::counts() const {
    Counts total;
    for (const auto& block : m_blocks) {
        const std::uint64_t packed = countsOf(*block);
        total.notes += static_cast<int>(packed & 0xFFFF);
        total.flagged[0] += static_cast<int>(packed >> 16 & 0xFFFF);
        total.flagged[1] += static_cast<int>(packed >> 32 & 0xFFFF);
    }
    return total;
}

bool EntryStore::operator==(const EntryStore& other) const {
    if (m_size != other.m_size) {
        return false;
    }
    bool equal = true;
    int index = 0;
    forEach([&](int, const WordEntry& entry) {
        if (equal) {
            equal = entry == other.at(index);
        }
        ++index;
    });
    return equal;
}

bool EntryStore::sharesBlockWith(const EntryStore& other, int index) const {
    const auto [block, offset] = locate(index);
    const auto [otherBlock, otherOffset] = other.locate(index);
    return offset == otherOffset && m_blocks[block] == other.m_blocks[otherBlock];
}

bool EntryStore::sharesEntryWith(const EntryStore& other, int index) const {
    return at(index).sharesTextsWith(other.at(index));
}

std::vector<EntryStore::ChangedRun> EntryStore::changesSince(const EntryStore& older) const {
    std::unordered_map<const Block*, std::size_t> olderBlock;
    olderBlock.reserve(older.m_blocks.size());
    for (std::size_t b = 0; b < older.m_blocks.size(); ++b) {
        olderBlock.emplace(older.m_blocks[b].get(), b);
    }
    const auto olderStart = [&](std::size_t b) {
        return b < older.m_blocks.size() ? older.m_starts[b] : older.m_size;
    };
    const auto start = [&](std::size_t b) { return b < m_blocks.size() ? m_starts[b] : m_size; };
    std::vector<ChangedRun> runs;
    // The blocks since the last shared one, in each store, form the next run.
    std::size_t olderNext = 0;
    std::size_t runBegin = 0;
    const auto closeRun = [&](std::size_t olderShared, std::size_t shared) {
        if (olderNext < olderShared || runBegin < shared) {
            runs.push_back(
                {olderStart(olderNext), olderStart(olderShared), start(runBegin), start(shared)});
        }
        olderNext = olderShared + 1;
        runBegin = shared + 1;
    };
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
        const auto found = olderBlock.find(m_blocks[b].get());
        // A block found before the older cursor would mean a reordering, which no
        // change makes; it counts as changed.
        if (found != olderBlock.end() && found->second >= olderNext) {
            closeRun(found->second, b);
        }
    }
    closeRun(older.m_blocks.size(), m_blocks.size());
    return runs;
}

} // namespace lexicor
