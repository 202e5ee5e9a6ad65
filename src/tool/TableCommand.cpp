#include <ctime>
#include <memory>
#include <ostream>

#include <unicode/datefmt.h>
#include <unicode/unistr.h>

#include "export/TableBuilder.h"
#include "model/WordList.h"
#include "settings/AppSettings.h"
#include "text/Utf.h"
#include "tool/ToolSupport.h"

namespace lexicor::tool {
namespace {

constexpr KnownOption kOptions[] = {
    {"--html", false},
    {"--columns", true},
    {"--separator", true},
    {"--keep-asterisks", false},
    {"--delete-comments", false},
    {"--comments", true},
    {"--bold", true},
    {"--border", true},
    {"--title", true},
    {"--full-width", false},
    {"--background", true},
    {"--text-color", true},
    {"--table-background", true},
    {"--special", true},
    {"--special-color", true},
    {"--date", true},
};

// Today in the locale's short date format, as the window's footer shows it.
std::u16string todayShort() {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort));
    if (!format) {
        return {};
    }
    icu::UnicodeString text;
    format->format(static_cast<UDate>(std::time(nullptr)) * 1000.0, text);
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

// One of the named choices of an option; false with a message for any other value.
bool choiceOption(const ToolArgs& args, std::string_view option,
                  std::initializer_list<std::string_view> names, std::int32_t& field, ToolIo& io) {
    if (!args.has(option)) {
        return true;
    }
    const std::string value = args.value(option);
    std::int32_t index = 0;
    std::string list;
    for (std::string_view name : names) {
        if (value == name) {
            field = index;
            return true;
        }
        list += (index == 0 ? "" : ", ") + std::string(name);
        ++index;
    }
    io.err << "lexicor-tool table: " << option << " must be one of " << list << '\n';
    return false;
}

// RRGGBB as the settings store it (0x00BBGGRR).
bool colorOption(const ToolArgs& args, std::string_view option, ColorRef& field, ToolIo& io) {
    if (!args.has(option)) {
        return true;
    }
    const std::string value = args.value(option);
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(value.c_str(), &end, 16);
    if (value.size() != 6 || *end != '\0') {
        io.err << "lexicor-tool table: " << option << " must be six hex digits RRGGBB\n";
        return false;
    }
    field = static_cast<ColorRef>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

bool tableSettingsFor(const ToolArgs& args, TableSettings& t, ToolIo& io) {
    t.htmlFormat = args.has("--html");
    if (args.has("--columns")) {
        std::u16string codes = text::fromUtf8(args.value("--columns"));
        for (char16_t& c : codes) {
            c = c == u',' ? u'\n' : c;
        }
        t.columns = codes;
    }
    if (args.has("--separator")) {
        t.replaceAsterisk = text::fromUtf8(args.value("--separator"));
    }
    t.doReplaceAsterisk = !args.has("--keep-asterisks");
    t.deleteComments = args.has("--delete-comments");
    if (args.has("--border")) {
        const auto border = parseInteger(args.value("--border"));
        if (!border || *border < 0 || *border > 30) {
            io.err << "lexicor-tool table: --border must be a number from 0 to 30\n";
            return false;
        }
        t.border = static_cast<std::int32_t>(*border);
    }
    if (args.has("--title")) {
        t.showTitle = true;
        t.title = text::fromUtf8(args.value("--title"));
    }
    t.fullTableWidth = args.has("--full-width");
    t.setTableBackground = args.has("--table-background");
    t.specialDoChange = args.has("--special");
    return choiceOption(args, "--comments", {"keep", "italic", "parens"}, t.italicComments, io) &&
           choiceOption(args, "--bold",
                        {"flagged", "unflagged", "all", "numbers", "lang1", "lang2", "none"},
                        t.makeBold, io) &&
           choiceOption(args, "--special", {"flagged", "unflagged", "numbers", "lang1", "lang2"},
                        t.specialChange, io) &&
           colorOption(args, "--background", t.colorBackground, io) &&
           colorOption(args, "--text-color", t.colorText, io) &&
           colorOption(args, "--table-background", t.colorTableBackground, io) &&
           colorOption(args, "--special-color", t.colorSpecial, io);
}

int runTable(const ToolArgs& args, ToolIo& io) {
    AppSettings app;
    app.setDefaults();
    TableSettings settings = app.table;
    if (!tableSettingsFor(args, settings, io)) {
        return kExitUsage;
    }
    WordList& list = commandList();
    if (!loadForTool(args.positional()[0], list, io)) {
        return kExitFailure;
    }
    const std::u16string date =
        args.has("--date") ? text::fromUtf8(args.value("--date")) : todayShort();
    const TableBuilder builder(list, settings, std::nullopt, decimalText, date);
    io.out << text::toUtf8(*builder.build());
    return kExitOk;
}

} // namespace

extern const ToolCommand kTableCommand{
    "table",
    "print the glossary as a text or HTML table",
    "table FILE [--html] [--columns CODES] [table options]",
    "Prints FILE as the table guide makes it, UTF-8 on standard output: tab-separated\n"
    "text with CR LF line ends, or with --html a web page. It starts from the\n"
    "program's default table settings; the options change them:\n"
    "  --columns CODES       the shown columns, comma-separated codes (default 0,1,2):\n"
    "                        0 number, 1 word 1, 2 word 2, 3 note, 4 to 6 the same\n"
    "                        three left empty; other codes are dropped\n"
    "  --separator TEXT      what replaces the synonym separator \" * \" (default \", \")\n"
    "  --keep-asterisks      leave \" * \" as it is\n"
    "  --delete-comments     leave out the comments in brackets\n"
    "  --date TEXT           the date of the footer (default today); empty: no footer\n"
    "HTML only:\n"
    "  --comments keep|italic|parens   comments as they are, in italics, or in\n"
    "                        italics within parentheses (default parens)\n"
    "  --bold flagged|unflagged|all|numbers|lang1|lang2|none   (default flagged)\n"
    "  --border N            frame width 0 to 30 (default 0)\n"
    "  --title TEXT          a title row above the table\n"
    "  --full-width          the table fills the page\n"
    "  --background RRGGBB, --text-color RRGGBB   the page's colours\n"
    "  --table-background RRGGBB                  the table's own background\n"
    "  --special flagged|unflagged|numbers|lang1|lang2   cells given --special-color\n"
    "  --special-color RRGGBB                     (default FFCC99)\n",
    kOptions,
    1,
    runTable,
};

} // namespace lexicor::tool
