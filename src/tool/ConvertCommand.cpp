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
    "load a file of any supported kind and save it as a glossary",
    "convert IN OUT [--unicode]",
    "Loads IN and saves it to OUT as the program saves: the smallest version that holds\n"
    "the list (Lexicor 2.0, 2.3-micro, 2.3-mini or 2.3), in ANSI (windows-1252 here)\n"
    "unless a text needs UTF-16 little-endian or --unicode asks for it. Prints the\n"
    "version line and the encoding written. OUT is replaced only once it is completely\n"
    "written; on any failure it is left as it was.\n",
    kOptions,
    2,
    runConvert,
};

} // namespace lexicor::tool
