#include <ostream>

#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {
    {"--field", true}, {"--descending", false}, {"--group-flagged", false}, {"--by-length", false}};

int runSort(const ToolArgs& args, ToolIo& io) {
    const auto field = parseInteger(args.value("--field"));
    if (!field || *field < 0 || *field > 2) {
        io.err << "lexicor-tool sort: --field must be 0, 1 or 2\n";
        return kExitUsage;
    }
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    list.sort(static_cast<int>(*field), SortOptions{.ascending = !args.has("--descending"),
                                                    .groupFlagged = args.has("--group-flagged"),
                                                    .byLength = args.has("--by-length")});
    return saveForTool(list, args.positional()[1], false, io) ? kExitOk : kExitFailure;
}

} // namespace

extern const ToolCommand kSortCommand{
    "sort",
    "sort the entries and save",
    "sort IN OUT --field 0|1|2 [--descending] [--group-flagged] [--by-length]",
    "Sorts the entries of IN as the editor does and saves the result to OUT.\n"
    "  --field 0|1|2    sort by word 1, word 2 or the note (ties are broken by the other\n"
    "                   fields: 0 then 1, 2; 1 then 0, 2; 2 then 0, 1)\n"
    "  --descending     largest first\n"
    "  --group-flagged  with field 0 or 1: flagged entries first (last when descending)\n"
    "  --by-length      shorter texts first (longer when descending), then by text\n"
    "Texts compare case-insensitively in Swedish order (å, ä, ö after z).\n",
    kOptions,
    2,
    runSort,
};

} // namespace lexicor::tool
