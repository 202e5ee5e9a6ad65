#include "files/GlossaryFile.h"
#include "files/GlossaryReaders.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor {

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

    bool haveNames = false;
    ReadEntry entry;
    while (!in.atEnd() && keepGoing(keepRunning)) {
        std::u16string a;
        std::u16string b;
        in.readLine(a);
        in.readLine(b);
        if (const std::size_t bracket = a.rfind(u'['); bracket != std::u16string::npos) {
            a.erase(bracket);
        }
        normalizeText(a);
        normalizeText(b);
        if (a.empty() && b.empty()) {
            continue;
        }
        if (!haveNames) {
            list.setHeader(a, b, std::nullopt, std::nullopt, false, false, std::nullopt,
                           std::nullopt);
            haveNames = true;
            continue;
        }
        entry.word[0] = std::move(a);
        entry.word[1] = std::move(b);
        appendReadEntry(list, entry);
    }
    list.setSaved(true);
    return LoadResult::Native;
}

} // namespace lexicor
