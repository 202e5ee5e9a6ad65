#include <array>

#include "files/GlossaryFile.h"
#include "files/GlossaryReaders.h"
#include "model/EntryTexts.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

// The two lines of a pair as views into the stream, valid until its next read; a line
// the file ended before is empty. Bit k of clean: line k needs no normalising.
struct PairLines {
    std::array<std::u16string_view, 2> word;
    unsigned clean = 0;
};

// In the first line of a pair, the last "[" and what follows are not part of the word.
// "[" is among the characters the stream watches for, so a clean line holds none.
void readPair(TextStream& in, PairLines& pair) {
    in.readLines(pair.word, pair.clean);
    if ((pair.clean & 1u) == 0) {
        if (const std::size_t bracket = pair.word[0].rfind(u'[');
            bracket != std::u16string_view::npos) {
            pair.word[0] = pair.word[0].substr(0, bracket);
        }
    }
}

// The first pair that is not empty names the languages; false when the file has none.
bool readLanguageNames(TextStream& in, WordList& list, const std::atomic<bool>* keepRunning) {
    PairLines pair;
    std::u16string names[2];
    while (!in.atEnd() && keepGoing(keepRunning)) {
        readPair(in, pair);
        for (int k = 0; k < 2; ++k) {
            names[k].assign(pair.word[k]);
            normalizeText(names[k]);
        }
        if (!names[0].empty() || !names[1].empty()) {
            list.setHeader(names[0], names[1], std::nullopt, std::nullopt, false, false,
                           std::nullopt, std::nullopt);
            return true;
        }
    }
    return false;
}

} // namespace

LoadResult readWordQuizGlossary(TextStream& in, WordList& list,
                                const std::atomic<bool>* keepRunning) {
    std::u16string line;
    bool found = false;
    while (in.readLine(line)) {
        normalizeText(line);
        if (text::compareNoCase(line, u"[Vocabulary]") == 0) {
            found = true;
            break;
        }
    }
    if (!found) {
        return LoadResult::Failed;
    }
    // Cleared only now, so a failed load keeps the author as every failed load does.
    list.setAuthor(u"");

    watchForNormalizing(in);
    if (readLanguageNames(in, list, keepRunning)) {
        // The entry itself normalises the words that are not clean and leaves out a
        // pair that is empty once normalised; a pair has no note.
        PairLines pair;
        EntryTextPool pool;
        while (!in.atEnd() && keepGoing(keepRunning)) {
            readPair(in, pair);
            appendReadEntry(list, pair.word[0], pair.word[1], {}, false, false, &pool,
                            (pair.clean & 3u) | 4u);
        }
    }
    list.setSaved(true);
    return LoadResult::Native;
}

} // namespace lexicor
