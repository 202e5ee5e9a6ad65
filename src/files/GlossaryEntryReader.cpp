#include <array>
#include <span>

#include "files/GlossaryReaders.h"
#include "model/TextRules.h"
#include "model/WordList.h"

namespace lexicor {
namespace {

int linesPerEntry(EntryLayout layout) {
    switch (layout) {
    case EntryLayout::Version23:
        return 4;
    case EntryLayout::Version20:
    case EntryLayout::Version23Mini:
        return 3;
    case EntryLayout::PlainText:
    case EntryLayout::Version1:
    case EntryLayout::Version23Micro:
    case EntryLayout::WordQuiz:
        return 2;
    }
    return 2;
}

// The first two words of the flag line, separated by single spaces, each set unless
// it is missing or starts with "0".
bool flagToken(std::u16string_view token) {
    return !token.empty() && token[0] != u' ' && token[0] != u'0';
}

// Makes the stream tell readGlossaryEntry which lines need no normalising.
void watchForNormalizing(TextStream& in) {
    TextStream::AsciiSet set{};
    for (std::size_t c = 0; c < set.size(); ++c) {
        set[c] = mayNeedNormalizing(static_cast<char16_t>(c));
    }
    in.watchFor(set);
}

} // namespace

bool readGlossaryEntry(TextStream& in, EntryLayout layout, LineEntry& entry) {
    std::array<std::u16string_view, TextStream::kMaxLines> lines;
    const bool hasFlagLine = layout == EntryLayout::Version20 || layout == EntryLayout::Version23;
    const std::size_t count = static_cast<std::size_t>(linesPerEntry(layout));
    unsigned clean = 0;
    if (!in.readLines(std::span(lines).first(count), clean) && layout != EntryLayout::WordQuiz) {
        return false;
    }
    // The texts follow the flag line; without a line of its own the note is empty.
    const bool hasNote = count - (hasFlagLine ? 1 : 0) > 2;
    entry.normal = ((hasFlagLine ? clean >> 1 : clean) & (hasNote ? 7u : 3u)) | (hasNote ? 0u : 4u);
    const std::u16string_view* text = lines.data();
    entry.flag[0] = entry.flag[1] = false;
    if (hasFlagLine) {
        const std::u16string_view flags = *text++;
        entry.flag[0] = flagToken(flags);
        const std::size_t space = flags.find(u' ');
        entry.flag[1] = space != std::u16string_view::npos && flagToken(flags.substr(space + 1));
    }
    entry.word[0] = text[0];
    entry.word[1] = text[1];
    entry.note = hasNote ? text[2] : std::u16string_view();
    // "[" is among the characters the stream watches for, so a clean word holds none.
    if (layout == EntryLayout::WordQuiz && (entry.normal & 1u) == 0) {
        entry.word[0] = entry.word[0].substr(0, entry.word[0].rfind(u'['));
    }
    if (layout == EntryLayout::Version1) {
        for (int field = 0; field < 2; ++field) {
            if (!entry.word[field].empty() && entry.word[field][0] == u'!') {
                entry.flag[0] = true;
                entry.changed[field].assign(entry.word[field]);
                entry.changed[field][0] = u' ';
                entry.word[field] = entry.changed[field];
                entry.normal &= ~(1u << field);
            }
        }
    }
    return true;
}

void readGlossaryEntries(TextStream& in, EntryLayout layout, WordList& list,
                         const std::atomic<bool>* keepRunning) {
    EntryTextPool pool;
    watchForNormalizing(in);
    if (readEntriesAhead(in, layout, list, keepRunning, pool)) {
        return;
    }
    LineEntry entry;
    while (!in.atEnd() && keepGoing(keepRunning)) {
        if (readGlossaryEntry(in, layout, entry)) {
            appendReadEntry(list, entry, &pool);
        }
    }
}

void appendReadEntry(WordList& list, std::u16string_view word1, std::u16string_view word2,
                     std::u16string_view note, bool flag1, bool flag2, EntryTextPool* pool,
                     unsigned knownNormal) {
    if (word1.empty() && word2.empty()) {
        return;
    }
    // Readers skip addEntry's duplicate check: its only effect is to keep an added entry
    // out of sorting, and readers do not sort, while on a big file it would cost a
    // search of the whole list per entry. An entry left with two empty words once
    // stored would be dropped on the next load, so appendRead leaves it out now.
    list.appendRead(word1, word2, note, flag1, flag2, pool, knownNormal);
}

} // namespace lexicor
