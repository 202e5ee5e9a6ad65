#include <ostream>

#include "model/Random.h"
#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {{"--seed", true}};

int runShuffle(const ToolArgs& args, ToolIo& io) {
    const auto seed = parseInteger(args.value("--seed"));
    if (!seed || *seed < 0 || *seed > 0xFFFFFFFFLL) {
        io.err << "lexicor-tool shuffle: --seed must be a number from 0 to 4294967295\n";
        return kExitUsage;
    }
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    Random::instance().seedMixed(static_cast<std::uint64_t>(*seed));
    list.shuffle();
    return saveForTool(list, args.positional()[1], false, io) ? kExitOk : kExitFailure;
}

} // namespace

extern const ToolCommand kShuffleCommand{
    "shuffle",
    "shuffle the entries and save",
    "shuffle IN OUT --seed N",
    "Puts the entries of IN in random order as the editor does and saves the result to\n"
    "OUT. The same seed gives the same order.\n",
    kOptions,
    2,
    runShuffle,
};

} // namespace lexicor::tool
