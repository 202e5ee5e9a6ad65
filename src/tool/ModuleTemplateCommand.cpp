#include <filesystem>
#include <ostream>

#include "files/AtomicFile.h"
#include "resources/ModuleTemplate.h"
#include "tool/ToolCommand.h"

namespace lexicor::tool {
namespace {

int runModuleTemplate(const ToolArgs& args, ToolIo& io) {
    const std::string text = moduleTemplateText();
    if (args.positional().empty()) {
        io.out << text;
        return kExitOk;
    }
    const std::filesystem::path target(args.positional()[0]);
    std::error_code ec;
    // A translation in progress under that name would be lost to the Swedish texts.
    if (std::filesystem::exists(target, ec) || ec) {
        io.err << "lexicor-tool module-template: " << target.string()
               << " exists already; give a new file name\n";
        return kExitFailure;
    }
    if (!writeFileAtomically(target, text)) {
        io.err << "lexicor-tool module-template: cannot write " << target.string() << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

} // namespace

extern const ToolCommand kModuleTemplateCommand{
    "module-template",
    "write the built-in texts as the start of a new language module",
    "module-template [FILE]",
    "Writes the built-in Swedish texts in the language module format, with their\n"
    "comments, to FILE (which must not exist yet) or to standard output: the starting\n"
    "point of a translation. Translate the quoted texts, set string 2 to the language's\n"
    "name and string 3 to its three-letter code, draw bitmap 170, save the file as\n"
    "NAME.lexmod and check it with \"lexicor-tool module-check\". Lexicor lists the\n"
    "modules beside the program and in its folder \"lexmod\".\n",
    {},
    0,
    runModuleTemplate,
    1,
};

} // namespace lexicor::tool
