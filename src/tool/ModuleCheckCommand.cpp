#include <ostream>

#include "resources/LanguageModule.h"
#include "resources/TranslationCheck.h"
#include "text/Utf.h"
#include "tool/ToolCommand.h"

namespace lexicor::tool {
namespace {

int runModuleCheck(const ToolArgs& args, ToolIo& io) {
    const std::string& path = args.positional()[0];
    const auto data = readModuleFile(text::fromUtf8(path));
    if (!data) {
        io.err << "lexicor-tool module-check: cannot read " << path
               << " (missing, not a regular file, or larger than 8 MiB)\n";
        return kExitFailure;
    }
    const TranslationReport report = checkTranslation(*data);
    for (const TranslationFinding& finding : report.findings) {
        io.out << issueName(finding.issue) << ' ' << finding.item << ": " << finding.detail << '\n';
    }
    io.out << path << ": " << report.findings.size()
           << (report.findings.size() == 1 ? " finding; " : " findings; ")
           << (report.refused ? "Lexicor refuses this module" : "Lexicor can use this module")
           << '\n';
    return report.refused ? kExitFailure : kExitOk;
}

} // namespace

extern const ToolCommand kModuleCheckCommand{
    "module-check",
    "check a language module against the built-in texts",
    "module-check FILE",
    "Reads the language module FILE as Lexicor does and prints one line per finding,\n"
    "ISSUE ITEM: DETAIL, then a summary line. The issues:\n"
    "  unreadable     the file breaks the format (the line is given): refused\n"
    "  wrong-version  string 1 is not the program's version tag: refused\n"
    "  missing        a text the program has and the module lacks (Swedish is shown)\n"
    "  unknown        a text the program never shows, often a mistyped number\n"
    "  placeholders   %s, %1, %word, $s, the \"¤\" marks and the like differ\n"
    "  separators     the lines of a list (\\n) or the fields of a file filter (|) differ\n"
    "  accelerator    a menu item lost or gained the key after its tab\n"
    "  mnemonic       two items of one menu or dialog have the same & letter\n"
    "Exit status 1 when Lexicor would refuse the module (or FILE cannot be read), 0\n"
    "otherwise, even with findings.\n",
    {},
    1,
    runModuleCheck,
};

} // namespace lexicor::tool
