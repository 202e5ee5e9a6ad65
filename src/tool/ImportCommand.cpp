#include <filesystem>
#include <ostream>
#include <vector>

#include "files/GlossaryImport.h"
#include "model/WordList.h"
#include "text/Utf.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {
    {"--ignore-duplicates", false},
    {"--languages", true},
    {"--min", true},
    {"--max", true},
    {"--author", true},
    {"--comments", true},
    {"--lang1", true},
    {"--lang2", true},
    {"--at", true},
};

// Any filter option switches the filter on, as the dialog's check box does.
bool filterFor(const ToolArgs& args, ImportFilter& f, ToolIo& io) {
    for (const KnownOption& o : kOptions) {
        if (o.name != "--at" && args.has(o.name)) {
            f.useFilter = true;
        }
    }
    f.ignoreDuplicates = args.has("--ignore-duplicates");
    const auto bound = [&](std::string_view option, std::optional<int>& field) {
        if (!args.has(option)) {
            return true;
        }
        const auto n = parseInteger(args.value(option));
        if (!n || *n < 0) {
            io.err << "lexicor-tool import: " << option << " must be a number from 0\n";
            return false;
        }
        field = static_cast<int>(*n);
        return true;
    };
    if (args.has("--languages")) {
        const std::string v = args.value("--languages");
        if (v == "any") {
            f.languageMatch = 0;
        } else if (v == "one") {
            f.languageMatch = 1;
        } else if (v == "both") {
            f.languageMatch = 2;
        } else {
            io.err << "lexicor-tool import: --languages must be any, one or both\n";
            return false;
        }
    }
    f.author = text::fromUtf8(args.value("--author"));
    f.comments = text::fromUtf8(args.value("--comments"));
    f.lang1 = text::fromUtf8(args.value("--lang1"));
    f.lang2 = text::fromUtf8(args.value("--lang2"));
    return bound("--min", f.minWords) && bound("--max", f.maxWords);
}

int runImport(const ToolArgs& args, ToolIo& io) {
    ImportFilter filter;
    if (!filterFor(args, filter, io)) {
        return kExitUsage;
    }
    int insertAt = -1;
    if (args.has("--at")) {
        const auto at = parseInteger(args.value("--at"));
        if (!at || *at < 0) {
            io.err << "lexicor-tool import: --at must be a number from 0\n";
            return kExitUsage;
        }
        insertAt = static_cast<int>(*at);
    }
    const std::string& target = args.positional()[0];
    // A TARGET that does not exist yet is made from the imported files.
    WordList& list = commandList();
    if (std::filesystem::exists(target) && !loadForTool(target, list, io)) {
        return kExitFailure;
    }
    std::vector<std::u16string> files;
    for (std::size_t i = 1; i < args.positional().size(); ++i) {
        files.push_back(text::fromUtf8(args.positional()[i]));
    }
    ImportProgress progress;
    progress.fileDone = [&](int index, ImportStatus status, const ImportCounts&) {
        if (status == ImportStatus::unreadable) {
            io.err << "lexicor-tool import: " << args.positional()[std::size_t(index) + 1]
                   << ": cannot be read\n";
        }
    };
    const ImportTotals totals = importFiles(list, files, insertAt, filter, nullptr, progress);
    if (!saveForTool(list, target, false, io)) {
        return kExitFailure;
    }
    io.out << "files imported: " << totals.importedFiles << ", ignored: " << totals.ignoredFiles
           << ", unreadable: " << totals.badFiles << "; entries imported: " << totals.words.imported
           << ", ignored: " << totals.words.ignored << '\n';
    return kExitOk;
}

} // namespace

extern const ToolCommand kImportCommand{
    "import",
    "merge the entries of glossary files into a glossary",
    "import TARGET FILE... [--at N] [filter options]",
    "Merges the entries of each FILE, in order, into TARGET as the import window does,\n"
    "and saves TARGET. A file whose languages are TARGET's in the other order has its\n"
    "words turned into TARGET's columns; a TARGET that does not exist is made. TARGET's header "
    "never changes. Prints one\n"
    "line of counters; a FILE that cannot be read is counted and named on standard\n"
    "error, and the import goes on. Exit status 1 only when TARGET cannot be read\n"
    "or saved.\n"
    "  --at N                insert at entry N (0-based; default and past the end: at\n"
    "                        the end)\n"
    "Any of these switches the filter on:\n"
    "  --ignore-duplicates   skip entries whose two words and note TARGET already has\n"
    "  --languages any|one|both   the files' languages that must match TARGET's\n"
    "                        (ignoring case; both: in either order)\n"
    "  --min N, --max N      the least and greatest number of entries of a file\n"
    "  --author T, --comments T, --lang1 T, --lang2 T   texts the file's header must\n"
    "                        contain (ignoring case)\n",
    kOptions,
    -2,
    runImport,
};

} // namespace lexicor::tool
