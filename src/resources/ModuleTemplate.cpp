#include "resources/ModuleTemplate.h"

#include <string_view>

#include "resources/ResourceIds.h"
#include "resources/ResourceText.h"
#include "text/TextLines.h"

namespace lexicor {

namespace {

constexpr std::string_view kTemplateHeader =
    "lexicor-resources 1\n"
    "# A language module for Lexicor, made from the built-in Swedish texts. Translate\n"
    "# every text in quotes and keep each %s, %1, %word and the like, \\n and | as they\n"
    "# are; give every item of a menu its own & letter. Keep string 1, the version\n"
    "# tag, exactly; set string 2 to the language's name and string 3 to its\n"
    "# three-letter code, and draw the language's symbol in bitmap 170. Save the file\n"
    "# as NAME.lexmod in UTF-8 and check it with: lexicor-tool module-check NAME.lexmod\n"
    "# The format is described in docs/resource-format.md.\n"
    "\n";

bool isSectionLine(std::string_view line) {
    return text::trimBlanks(line).starts_with('[');
}

// Every image but the symbol comes from the program itself; a module holding one
// would be refused.
bool isForeignBitmap(std::string_view line) {
    const std::string_view section = text::trimBlanks(line);
    return section.starts_with("[bitmap") &&
           section != "[bitmap " + std::to_string(bitmaps::kModuleSymbol) + "]";
}

} // namespace

std::string moduleTemplateText() {
    std::string result(kTemplateHeader);
    text::Lines lines(builtinResourceText());
    std::string_view line;
    bool inSections = false;
    bool skipping = false;
    while (lines.next(line)) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (isSectionLine(line)) {
            inSections = true;
            skipping = isForeignBitmap(line);
        }
        // The header and the built-in file's own opening comment give way to ours.
        if (!inSections || skipping)
            continue;
        result.append(line);
        result += '\n';
    }
    return result;
}

} // namespace lexicor
