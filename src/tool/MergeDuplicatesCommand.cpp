#include <ostream>

#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

int runMergeDuplicates(const ToolArgs& args, ToolIo& io) {
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    const int merged = list.mergeAllDuplicates();
    if (!saveForTool(list, args.positional()[1], false, io)) {
        return kExitFailure;
    }
    io.out << merged << '\n';
    return kExitOk;
}

} // namespace

extern const ToolCommand kMergeDuplicatesCommand{
    "merge-duplicates",
    "merge every duplicate into one entry and save",
    "merge-duplicates IN OUT",
    "Merges all duplicates of IN as the editor's \"merge all duplicates\" command does\n"
    "(the words of each duplicate join the first entry, which keeps its note and\n"
    "flags), prints the number of merges and saves the result to OUT.\n",
    {},
    2,
    runMergeDuplicates,
};

} // namespace lexicor::tool
