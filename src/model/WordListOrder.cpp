#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/Random.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

// The fields compared for each sort key, most significant first.
constexpr int kFieldOrder[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};

// One entry's sort position: its collation key bytes (with the flag group and the
// length in front when those options apply) in a shared buffer, and the first 16
// bytes as two numbers so most comparisons never touch the buffer. Words that share
// a stem share long key prefixes, hence the wide head.
struct SortItem {
    std::uint64_t head[2];
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t entry;
};

constexpr std::uint32_t kHeadBytes = 16;

class KeyBuffer {
public:
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    std::size_t size() const { return m_bytes.size(); }
    void push(unsigned char c) { m_bytes.push_back(static_cast<char>(c)); }
    // Empty texts are common (notes); their key is computed once.
    void appendKey(std::u16string_view s, const std::string& emptyKey) {
        if (s.empty()) {
            m_bytes += emptyKey;
        } else {
            text::appendSortKeyNoCase(s, m_bytes);
        }
    }
    void clear() { m_bytes.clear(); }
    // Gives the memory back, which clear() keeps.
    void release() { std::string().swap(m_bytes); }

    SortItem item(std::size_t start, std::uint32_t entry) const {
        const std::size_t length = m_bytes.size() - start;
        SortItem item{
            {0, 0}, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length), entry};
        for (std::size_t k = 0; k < kHeadBytes; ++k) {
            const auto byte =
                k < length ? static_cast<unsigned char>(m_bytes[start + k]) : std::uint8_t{0};
            item.head[k / 8] = (item.head[k / 8] << 8) | byte;
        }
        return item;
    }

    // Ordinal byte order, which is the collation order of the keys.
    bool less(const SortItem& a, const SortItem& b) const {
        if (a.head[0] != b.head[0]) {
            return a.head[0] < b.head[0];
        }
        if (a.head[1] != b.head[1]) {
            return a.head[1] < b.head[1];
        }
        if (a.length <= kHeadBytes || b.length <= kHeadBytes) {
            return a.length < b.length;
        }
        const std::size_t common = std::min(a.length, b.length) - kHeadBytes;
        const int c = std::memcmp(m_bytes.data() + a.offset + kHeadBytes,
                                  m_bytes.data() + b.offset + kHeadBytes, common);
        return c != 0 ? c < 0 : a.length < b.length;
    }

    bool equal(const SortItem& a, const SortItem& b) const {
        return a.head[0] == b.head[0] && a.head[1] == b.head[1] && a.length == b.length &&
               (a.length <= kHeadBytes ||
                std::memcmp(m_bytes.data() + a.offset + kHeadBytes,
                            m_bytes.data() + b.offset + kHeadBytes, a.length - kHeadBytes) == 0);
    }

private:
    std::string m_bytes;
};

} // namespace

void WordList::sort(int key, const SortOptions& order) {
    if (key < 0) {
        shuffleEntries();
        return;
    }
    if (count() < 2 || key > 2) {
        return;
    }
    m_saved = false;
    sortEntries(key, order, nullptr);
}

void WordList::sortEntries(int key, const SortOptions& order, int* tracked) {
    // The entries stay in the store until the order is known; the sort sees them
    // through pointers, which cost half an entry and never touch the texts' counts.
    std::vector<const WordEntry*> entries;
    entries.reserve(static_cast<std::size_t>(count()));
    const int* fields = kFieldOrder[key];
    const int first = fields[0];

    // The primary key: an ascending order is built and reversed for a descending
    // one, which is exactly the mirrored comparison. Collation keys hold no zero
    // bytes, so the flag byte and the length keep their place in front of them.
    const std::string emptyKey = text::sortKeyNoCase(u"");
    KeyBuffer keys;
    keys.reserve(entries.capacity() * 24);
    std::vector<SortItem> items;
    items.reserve(entries.capacity());
    m_entries.forEach([&](int i, const WordEntry& e) {
        entries.push_back(&e);
        const std::size_t start = keys.size();
        if (order.groupFlagged && first < 2) {
            keys.push(e.isFlagged(first) ? 1 : 2);
        }
        const std::u16string_view text = e.text(first);
        if (order.byLength) {
            const auto length = static_cast<std::uint32_t>(text.size());
            for (int shift = 24; shift >= 0; shift -= 8) {
                keys.push(static_cast<unsigned char>(length >> shift));
            }
        }
        keys.appendKey(text, emptyKey);
        items.push_back(keys.item(start, static_cast<std::uint32_t>(i)));
    });
    const auto byPrimary = [&](const SortItem& a, const SortItem& b) { return keys.less(a, b); };
    std::sort(items.begin(), items.end(), byPrimary);

    // Ties on the first field are broken by the other two fields, whose keys are
    // built only for the entries that tie.
    KeyBuffer tieKeys;
    std::vector<SortItem> tied;
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin + 1;
        while (end < items.size() && keys.equal(items[begin], items[end])) {
            ++end;
        }
        if (end - begin > 1) {
            tieKeys.clear();
            tied.clear();
            for (std::size_t k = begin; k < end; ++k) {
                const WordEntry& e = *entries[items[k].entry];
                const std::size_t start = tieKeys.size();
                tieKeys.appendKey(e.text(fields[1]), emptyKey);
                tieKeys.push(0);
                tieKeys.appendKey(e.text(fields[2]), emptyKey);
                tied.push_back(tieKeys.item(start, items[k].entry));
            }
            std::sort(tied.begin(), tied.end(),
                      [&](const SortItem& a, const SortItem& b) { return tieKeys.less(a, b); });
            for (std::size_t k = begin; k < end; ++k) {
                items[k].entry = tied[k - begin].entry;
            }
        }
        begin = end;
    }
    if (!order.ascending) {
        std::reverse(items.begin(), items.end());
    }
    // The order alone is needed from here on: keys and items go before the sorted
    // entries are made, so a large list never holds them all at once.
    keys.release();
    tieKeys.release();
    std::vector<std::uint32_t> sortedOrder(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        sortedOrder[k] = items[k].entry;
    }
    std::vector<SortItem>().swap(items);
    std::vector<WordEntry> sorted;
    sorted.reserve(sortedOrder.size());
    const int trackedEntry = tracked != nullptr ? *tracked : -1;
    for (const std::uint32_t entry : sortedOrder) {
        if (static_cast<int>(entry) == trackedEntry) {
            *tracked = static_cast<int>(sorted.size());
        }
        sorted.push_back(*entries[entry]);
    }
    std::vector<const WordEntry*>().swap(entries);
    std::vector<std::uint32_t>().swap(sortedOrder);
    m_entries.assign(std::move(sorted));
}

void WordList::shuffle() {
    shuffleEntries();
}

void WordList::shuffleEntries() {
    const int n = count();
    if (n < 2) {
        return;
    }
    m_saved = false;
    std::vector<WordEntry> entries = m_entries.all();
    // Up to 32768 entries every step takes one 15-bit draw modulo its range, draw for
    // draw as the classic algorithm does; beyond that the draws are widened so every
    // position can be reached.
    Random& random = Random::instance();
    const auto pick = [&random](int range) {
        const auto r = static_cast<std::uint32_t>(range);
        return r <= static_cast<std::uint32_t>(Random::kMax) + 1
                   ? static_cast<std::uint32_t>(random.draw() & 0x7FFF) % r
                   : random.below(r);
    };
    std::swap(entries[0], entries[pick(n)]);
    for (int i = 1; i < n; ++i) {
        std::swap(entries[static_cast<std::size_t>(i)], entries[pick(i)]);
    }
    m_entries.assign(std::move(entries));
}

void WordList::moveEntries(std::span<const int> indices, bool up, int field) {
    m_saved = false;
    if (field < -1 || field > 2) {
        return;
    }
    const auto exchange = [&](int a, int b) {
        if (a < 0 || b < 0 || a >= count() || b >= count()) {
            return;
        }
        if (field == -1) {
            m_entries.swapEntries(a, b);
        } else {
            m_entries.mutableAt(a).swapFieldWith(m_entries.mutableAt(b), field);
        }
    };
    if (up) {
        for (const int index : indices) {
            exchange(index, index - 1);
        }
    } else {
        for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
            exchange(*it, *it + 1);
        }
    }
}

} // namespace lexicor
