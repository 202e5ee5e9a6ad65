#include <ostream>

#include "model/DuplicateWalk.h"
#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

int runDuplicates(const ToolArgs& args, ToolIo& io) {
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    // The walk of the editor's find-duplicates command: each call starts after the
    // language and first entry of the pair before, and the walk ends when the first
    // two entries come again.
    DuplicateWalk walk;
    int lang = 0;
    int first = 0;
    int second = 0;
    if (!walk.next(list, &lang, &first, &second, 0, 0)) {
        return kExitOk;
    }
    const int firstOfAll = first;
    const int secondOfAll = second;
    do {
        // Each pair as it is found, so a reader of the output need not wait for all.
        io.out << lang << ' ' << first << ' ' << second << std::endl;
        if (!walk.next(list, &lang, &first, &second, lang, first)) {
            break;
        }
    } while (first != firstOfAll || second != secondOfAll);
    return kExitOk;
}

} // namespace

extern const ToolCommand kDuplicatesCommand{
    "duplicates",
    "list the duplicate pairs",
    "duplicates FILE",
    "Prints the duplicate pairs of FILE as the editor's \"find duplicates\" command steps\n"
    "through them, starting from language 0, entry 0, one line per pair:\n"
    "  LANG FIRST SECOND\n"
    "with the language (0 or 1) and the two entry positions (0-based, FIRST < SECOND).\n"
    "Two entries are duplicates when their notes are equal and they share a word\n"
    "(exactly, comments included) in the same language. The walk stops when the first\n"
    "two entries are reported again, in either language. Prints nothing when there are\n"
    "no duplicates.\n",
    {},
    1,
    runDuplicates,
};

} // namespace lexicor::tool
