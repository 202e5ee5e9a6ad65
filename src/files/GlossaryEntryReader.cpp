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
        return 2;
    }
    return 2;
}

bool flagToken(const std::u16string& token) {
    return !token.empty() && token[0] != u'0';
}

} // namespace

bool readGlossaryEntry(TextStream& in, EntryLayout layout, ReadEntry& entry) {
    // The strings are cleared, not replaced, so their capacity serves the next entry.
    for (std::u16string* text : {&entry.word[0], &entry.word[1], &entry.note}) {
        text->clear();
    }
    entry.flag[0] = entry.flag[1] = false;
    const bool hasFlagLine = layout == EntryLayout::Version20 || layout == EntryLayout::Version23;
    const int lines = linesPerEntry(layout);
    for (int k = 0; k < lines; ++k) {
        if (in.atEnd()) {
            return false;
        }
        if (hasFlagLine && k == 0) {
            std::u16string& line = entry.flagLine;
            if (!in.readLine(line)) {
                return false;
            }
            std::u16string token;
            splitFirst(line, u" ", token);
            entry.flag[0] = flagToken(token);
            token.clear();
            splitFirst(line, u" ", token);
            entry.flag[1] = flagToken(token);
            continue;
        }
        const int field = hasFlagLine ? k - 1 : k;
        std::u16string& line = field < 2 ? entry.word[field] : entry.note;
        if (!in.readLine(line)) {
            return false;
        }
        if (layout == EntryLayout::Version1 && !line.empty() && line[0] == u'!') {
            entry.flag[0] = true;
            line[0] = u' ';
        }
    }
    return true;
}

void appendReadEntry(WordList& list, const ReadEntry& entry) {
    if (entry.word[0].empty() && entry.word[1].empty()) {
        return;
    }
    // Readers never ask for the duplicate check: its only effect is to keep an added
    // entry out of sorting, and readers do not sort, while on a big file it would cost
    // a search of the whole list per entry. An entry left with two empty words once
    // stored would be dropped on the next load, so it is left out now.
    list.addEntry(entry.word[0], entry.word[1], entry.note,
                  {.flag1 = entry.flag[0], .flag2 = entry.flag[1], .skipEmpty = true});
}

} // namespace lexicor
