#include <algorithm>
#include <cctype>
#include <climits>

#include "files/GlossaryReaders.h"
#include "model/WordList.h"

namespace lexicor {
namespace {

// The count line is only a capacity hint, so a huge or hostile count must not make us
// reserve memory for entries the file does not hold.
constexpr long kMaxReserve = 1 << 20;

// atoi: optional white space and sign, then decimal digits; 0 without digits.
long parseCount(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = std::min<long>(value * 10 + (s[i] - '0'), INT_MAX);
    }
    return negative ? -value : value;
}

} // namespace

long readNativeHeader(TextStream& in, WordList& list) {
    std::u16string header[4];
    for (std::u16string& line : header) {
        in.readLine(line);
    }
    list.setAuthor(header[0]);
    list.setComments(header[1]);
    list.setLanguageName(0, header[2]);
    list.setLanguageName(1, header[3]);

    std::string countLine;
    in.readNarrowLine(countLine);
    return parseCount(countLine);
}

void readNativeGlossary(TextStream& in, EntryLayout layout, WordList& list,
                        const std::atomic<bool>* keepRunning) {
    const long count = readNativeHeader(in, list);
    if (count > 0) {
        list.reserve(static_cast<int>(std::min(count, kMaxReserve)));
    }

    if (layout == EntryLayout::Version23 || layout == EntryLayout::Version23Micro ||
        layout == EntryLayout::Version23Mini) {
        bool enabled[2] = {false, false};
        std::u16string question[2];
        for (int lang = 0; lang < 2; ++lang) {
            std::string flag;
            in.readNarrowLine(flag);
            enabled[lang] = !flag.empty() && flag[0] != '0';
            in.readLine(question[lang]);
        }
        // Flags before questions, so an enabled question without text ends up off.
        list.setHeader(std::nullopt, std::nullopt, std::nullopt, std::nullopt, enabled[0],
                       enabled[1], question[0], question[1]);
    }

    std::u16string emptyLine;
    in.readLine(emptyLine);

    readGlossaryEntries(in, layout, list, keepRunning);
    list.setSaved(true);
}

} // namespace lexicor
