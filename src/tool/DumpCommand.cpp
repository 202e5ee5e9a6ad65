#include <ostream>

#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

int runDump(const ToolArgs& args, ToolIo& io) {
    WordList& list = commandList();
    if (!loadAndPrintInfo(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    io.out << "--\n";
    list.forEachEntry([&](int, const WordEntry& e) {
        io.out << (e.isFlagged(0) ? '1' : '0') << '\t' << terminalText(e.word(0), true) << '\t'
               << (e.isFlagged(1) ? '1' : '0') << '\t' << terminalText(e.word(1), true) << '\t'
               << terminalText(e.note(), true) << '\n';
    });
    return kExitOk;
}

} // namespace

extern const ToolCommand kDumpCommand{
    "dump",
    "print the info lines and every entry",
    "dump FILE",
    "Prints the lines of \"info\", a line \"--\", then one line per entry in list order:\n"
    "  FLAG1 <TAB> WORD1 <TAB> FLAG2 <TAB> WORD2 <TAB> NOTE\n"
    "Flags are 0 or 1; texts are as stored, with a backslash, TAB, CR or LF inside a\n"
    "text written as \\\\, \\t, \\r and \\n.\n",
    {},
    1,
    runDump,
};

} // namespace lexicor::tool
