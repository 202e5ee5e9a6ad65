#include "files/GlossaryFile.h"
#include "files/GlossaryReaders.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

// A line that cannot be read because the file ended counts as empty. The string is
// reused, so its capacity serves the next pair.
void readPairLine(TextStream& in, std::u16string& line) {
    if (!in.readLine(line)) {
        line.clear();
    }
}

// In the first line of a pair, the last "[" and what follows are not part of the word.
void readPair(TextStream& in, ReadEntry& pair) {
    readPairLine(in, pair.word[0]);
    readPairLine(in, pair.word[1]);
    if (const std::size_t bracket = pair.word[0].rfind(u'['); bracket != std::u16string::npos) {
        pair.word[0].erase(bracket);
    }
}

// The first pair that is not empty names the languages; false when the file has none.
bool readLanguageNames(TextStream& in, WordList& list, ReadEntry& pair,
                       const std::atomic<bool>* keepRunning) {
    while (!in.atEnd() && keepGoing(keepRunning)) {
        readPair(in, pair);
        normalizeText(pair.word[0]);
        normalizeText(pair.word[1]);
        if (!pair.word[0].empty() || !pair.word[1].empty()) {
            list.setHeader(pair.word[0], pair.word[1], std::nullopt, std::nullopt, false, false,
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

    ReadEntry pair;
    if (readLanguageNames(in, list, pair, keepRunning)) {
        // The entry itself normalises its words and leaves out a pair that is empty once
        // normalised, so the words go in as read: one pass over each instead of two.
        while (!in.atEnd() && keepGoing(keepRunning)) {
            readPair(in, pair);
            appendReadEntry(list, pair);
        }
    }
    list.setSaved(true);
    return LoadResult::Native;
}

} // namespace lexicor
