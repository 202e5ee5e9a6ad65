#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

#include "text/CodePage.h"
#include "tool/ToolCommand.h"
#include "version/Version.h"

using namespace lexicor::tool;

namespace {

void printOverview(std::ostream& out) {
    out << "Usage: lexicor-tool COMMAND [ARGUMENTS]\n"
           "       lexicor-tool COMMAND --help\n"
           "       lexicor-tool --version\n\n"
           "Reads and writes Lexicor glossary files (.gls) without the window. Every command\n"
           "reads any file the program opens: glossaries of every version in ANSI or UTF-16,\n"
           "WordQuiz files and plain text (one word per line). Output is UTF-8; errors go to\n"
           "standard error. Exit status: 0 success, 1 failure, 2 bad usage. A file that is\n"
           "written is replaced only once it is complete.\n\nCommands:\n";
    std::size_t width = 0;
    for (const ToolCommand& c : toolCommands()) {
        width = std::max(width, c.name.size());
    }
    for (const ToolCommand& c : toolCommands()) {
        out << "  " << c.name << std::string(width + 2 - c.name.size(), ' ') << c.summary << '\n';
    }
    out << "\nANSI files are read and written in the ANSI code page of the locale\n"
           "(windows-1252 for Western European languages); LEXICOR_ANSI_CODE_PAGE=N picks\n"
           "another one.\n";
}

void printCommandHelp(const ToolCommand& c, std::ostream& out) {
    out << "Usage: lexicor-tool " << c.synopsis << "\n\n" << c.help;
}

// A code page the user named but this program cannot convert would silently turn
// their files into windows-1252, so it is refused.
bool pinCodePageFromEnvironment() {
    const char* value = std::getenv("LEXICOR_ANSI_CODE_PAGE");
    if (!value || !*value) {
        return true;
    }
    const std::string text = value;
    const bool digits = text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
                            return c >= '0' && c <= '9';
                        });
    const unsigned codePage = digits ? static_cast<unsigned>(std::stoul(text)) : 0;
    if (!lexicor::text::isKnownAnsiCodePage(codePage)) {
        std::cerr << "lexicor-tool: LEXICOR_ANSI_CODE_PAGE=" << text
                  << " is not a code page this program knows (for example 1252, 1250, 1251, "
                     "932)\n";
        return false;
    }
    lexicor::text::setActiveAnsiCodePage(codePage);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!pinCodePageFromEnvironment()) {
        return kExitUsage;
    }
    const std::span<char* const> all(argv, static_cast<std::size_t>(argc));
    if (all.size() < 2) {
        printOverview(std::cerr);
        return kExitUsage;
    }
    const std::string name = all[1];
    if (name == "--version") {
        std::cout << "lexicor-tool " << lexicor::kVersion << '\n';
        return kExitOk;
    }
    if (name == "--help" || name == "-h" || name == "help") {
        if (name == "help" && all.size() > 2) {
            for (const ToolCommand& c : toolCommands()) {
                if (c.name == all[2]) {
                    printCommandHelp(c, std::cout);
                    return kExitOk;
                }
            }
        }
        printOverview(std::cout);
        return kExitOk;
    }
    const auto commands = toolCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const ToolCommand& c) { return c.name == name; });
    if (command == commands.end()) {
        std::cerr << "lexicor-tool: unknown command " << name
                  << " (lexicor-tool --help lists them)\n";
        return kExitUsage;
    }

    ToolArgs args;
    std::string error;
    if (!args.parse(all.subspan(2), command->options, error)) {
        std::cerr << "lexicor-tool " << command->name << ": " << error << "\nUsage: lexicor-tool "
                  << command->synopsis << '\n';
        return kExitUsage;
    }
    if (args.wantsHelp()) {
        printCommandHelp(*command, std::cout);
        return kExitOk;
    }
    const int given = static_cast<int>(args.positional().size());
    const bool countFits =
        command->positionalCount >= 0
            ? given >= command->positionalCount &&
                  given <= command->positionalCount + command->optionalPositionals
            : given >= -command->positionalCount;
    if (!countFits) {
        std::cerr << "lexicor-tool " << command->name << ": wrong number of arguments\nUsage: "
                  << "lexicor-tool " << command->synopsis << '\n';
        return kExitUsage;
    }
    ToolIo io{std::cout, std::cerr};
    const int status = command->run(args, io);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "lexicor-tool: cannot write the output\n";
        return kExitFailure;
    }
    return status;
}
