#include "model/WordList.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

int runInfo(const ToolArgs& args, ToolIo& io) {
    WordList& list = commandList();
    if (!loadAndPrintInfo(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

extern const ToolCommand kInfoCommand{
    "info",
    "print the header and the counts of a glossary file",
    "info FILE",
    "Loads FILE as the program does (every glossary version and encoding, WordQuiz\n"
    "files and plain text) and prints one line per value:\n"
    "  result: N          the load result: 1 glossary, 2 glossary whose number or flag\n"
    "                     lines lost characters, 3 unknown \"Lexicor\" version read with\n"
    "                     the 2.3 layout, 4 not a glossary, read as plain text\n"
    "  format: LINE       the version line read, WordQuiz, or text\n"
    "  encoding: E        ansi, utf-16le, utf-16be or utf-8\n"
    "  author:, comments:, language1:, language2:\n"
    "  question1: F TEXT  custom question from language 1, F is 1 when it is on\n"
    "  question2: F TEXT\n"
    "  entries:, flagged1:, flagged2:, notes:   counts\n",
    {},
    1,
    runInfo,
};

} // namespace lexicor::tool
