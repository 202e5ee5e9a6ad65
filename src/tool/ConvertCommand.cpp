#include <ostream>

#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {{"--unicode", false}};

int runConvert(const ToolArgs& args, ToolIo& io) {
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    GlossaryFileInfo written;
    if (!saveForTool(list, args.positional()[1], args.has("--unicode"), io, &written)) {
        return kExitFailure;
    }
    io.out << terminalText(written.format, false) << '\n' << encodingName(written.encoding) << '\n';
    return kExitOk;
}

} // namespace

extern const ToolCommand kConvertCommand{
    "convert",
    "load a file of any supported kind and save it as a glossary, KVTML or CSV",
    "convert IN OUT [--unicode]",
    "Loads IN and saves it to OUT as the program saves. An OUT ending in .kvtml gets\n"
    "KVTML 2.0, one ending in .csv or .tsv comma- or tab-separated values, both in\n"
    "UTF-8. Any other OUT gets a glossary: the smallest version that holds the list\n"
    "(Lexicor 2.0, 2.3-micro, 2.3-mini or 2.3), in ANSI (windows-1252 here) unless a\n"
    "text needs UTF-16 little-endian or --unicode asks for it. Prints the format and\n"
    "the encoding written. OUT is replaced only once it is completely written; on any\n"
    "failure it is left as it was.\n",
    kOptions,
    2,
    runConvert,
};

} // namespace lexicor::tool
