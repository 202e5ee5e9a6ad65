#include "files/GlossaryFile.h"
#include "files/GlossaryReaders.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

// The first pair that is not empty names the languages; false when the file has none.
bool readLanguageNames(TextStream& in, WordList& list, const std::atomic<bool>* keepRunning) {
    LineEntry pair;
    std::u16string names[2];
    while (!in.atEnd() && keepGoing(keepRunning)) {
        readGlossaryEntry(in, EntryLayout::WordQuiz, pair);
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

    if (readLanguageNames(in, list, keepRunning)) {
        readGlossaryEntries(in, EntryLayout::WordQuiz, list, keepRunning);
    }
    list.setSaved(true);
    return LoadResult::Native;
}

} // namespace lexicor
