#include <ctime>
#include <ostream>

#include "files/GlossarySearch.h"
#include "text/Utf.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {
    {"--no-subfolders", false}, {"--name", true},       {"--min", true},   {"--max", true},
    {"--author", true},         {"--comments", true},   {"--lang1", true}, {"--lang2", true},
    {"--changed-from", true},   {"--changed-to", true},
};

// A local calendar day YYYY-MM-DD as the seconds of its first or last moment.
std::optional<std::int64_t> dayBound(const std::string& value, bool endOfDay) {
    int year = 0, month = 0, day = 0;
    char dash1 = 0, dash2 = 0;
    char rest = 0;
    if (std::sscanf(value.c_str(), "%4d%c%2d%c%2d%c", &year, &dash1, &month, &dash2, &day, &rest) !=
            5 ||
        dash1 != '-' || dash2 != '-' || month < 1 || month > 12 || day < 1 || day > 31 ||
        year < 1970) {
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = endOfDay ? 23 : 0;
    tm.tm_min = endOfDay ? 59 : 0;
    tm.tm_sec = endOfDay ? 59 : 0;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1) || tm.tm_mday != day) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(t);
}

bool queryFor(const ToolArgs& args, GlossarySearchQuery& q, ToolIo& io) {
    q.recurse = !args.has("--no-subfolders");
    if (args.has("--name")) {
        q.pattern = text::fromUtf8(args.value("--name"));
        if (q.pattern.empty()) {
            q.pattern = u"*.gls";
        }
    }
    const auto bound = [&](std::string_view option, std::optional<int>& field) {
        if (!args.has(option)) {
            return true;
        }
        const auto n = parseInteger(args.value(option));
        if (!n || *n < 0) {
            io.err << "lexicor-tool search: " << option << " must be a number from 0\n";
            return false;
        }
        field = static_cast<int>(*n);
        return true;
    };
    const auto date = [&](std::string_view option, bool endOfDay, std::int64_t& field) {
        if (!args.has(option)) {
            return true;
        }
        const auto t = dayBound(args.value(option), endOfDay);
        if (!t) {
            io.err << "lexicor-tool search: " << option << " must be a date YYYY-MM-DD\n";
            return false;
        }
        field = *t;
        return true;
    };
    q.author = text::fromUtf8(args.value("--author"));
    q.comments = text::fromUtf8(args.value("--comments"));
    q.lang1 = text::fromUtf8(args.value("--lang1"));
    q.lang2 = text::fromUtf8(args.value("--lang2"));
    return bound("--min", q.minWords) && bound("--max", q.maxWords) &&
           date("--changed-from", false, q.modifiedFrom) &&
           date("--changed-to", true, q.modifiedTo);
}

int runSearch(const ToolArgs& args, ToolIo& io) {
    GlossarySearchQuery query;
    if (!queryFor(args, query, io)) {
        return kExitUsage;
    }
    query.folder = args.positional()[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(query.folder, ec)) {
        io.err << "lexicor-tool search: " << args.positional()[0] << ": not a folder\n";
        return kExitFailure;
    }
    GlossarySearchEvents events;
    events.found = [&io](const FoundGlossary& f) {
        io.out << f.path.string() << '\t' << f.entryCount << '\t'
               << terminalText(f.languageName[0], true) << '\t'
               << terminalText(f.languageName[1], true) << '\t' << terminalText(f.author, true)
               << '\n';
    };
    searchGlossaries(query, events);
    return kExitOk;
}

} // namespace

extern const ToolCommand kSearchCommand{
    "search",
    "find glossary files in a folder",
    "search FOLDER [filter options]",
    "Walks FOLDER and its subfolders as the file search window does and prints one\n"
    "line per glossary found: path, number of entries, language 1, language 2 and\n"
    "author, separated by TAB (texts escaped as by dump). A folder's own files come\n"
    "before its subfolders; folders that cannot be read are passed over, and a folder\n"
    "reached again through a link is searched once. Exit status 1 when FOLDER is not\n"
    "a folder.\n"
    "  --no-subfolders       search FOLDER alone\n"
    "  --name PATTERN        file names to read, with * and ? (ignoring case;\n"
    "                        default *.gls); other names than *.gls only below 1 MiB\n"
    "  --min N, --max N      the least and greatest number of entries\n"
    "  --author T, --comments T, --lang1 T, --lang2 T   texts the header must\n"
    "                        contain (ignoring case)\n"
    "  --changed-from DATE, --changed-to DATE   modified on or after, on or before\n"
    "                        the local day DATE (YYYY-MM-DD)\n",
    kOptions,
    1,
    runSearch,
};

} // namespace lexicor::tool
