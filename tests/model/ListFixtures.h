#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/WordList.h"

namespace lexicor::test {

struct Row {
    std::u16string word1 = {};
    std::u16string word2 = {};
    std::u16string note = {};
    bool flag1 = false;
    bool flag2 = false;
};

// A saved list holding the rows in order.
inline WordList makeList(const std::vector<Row>& rows) {
    WordList list;
    for (const Row& r : rows) {
        list.addEntry(r.word1, r.word2, r.note, {.flag1 = r.flag1, .flag2 = r.flag2});
    }
    list.setSaved(true);
    return list;
}

// One field of every entry, in order.
inline std::vector<std::u16string> column(const WordList& list, int field) {
    std::vector<std::u16string> out;
    list.forEachEntry([&](int, const WordEntry& e) { out.emplace_back(e.text(field)); });
    return out;
}

// A list's content copied entry by entry, sharing nothing with the list, so a
// comparison also sees a change that leaked into shared storage.
struct ListImage {
    GlossaryHeader header;
    std::vector<WordEntry> entries;
    bool saved = true;

    bool operator==(const ListImage& other) const = default;
};

inline ListImage image(const WordList& list) {
    ListImage out{list.header(), {}, list.isSaved()};
    list.forEachEntry([&](int, const WordEntry& e) { out.entries.push_back(e); });
    return out;
}

inline void PrintTo(const ListImage& image, std::ostream* os) {
    *os << image.entries.size() << " entries, saved " << image.saved;
}

} // namespace lexicor::test
