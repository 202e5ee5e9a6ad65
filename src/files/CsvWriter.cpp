#include <string>

#include "files/GlossaryReaders.h"
#include "files/LanguageNames.h"
#include "model/WordList.h"
#include "text/Utf.h"

namespace lexicor {
namespace {

void addField(std::u16string& out, std::u16string_view field, char16_t separator) {
    if (field.find_first_of(std::u16string{separator, u'"', u'\r', u'\n'}) ==
        std::u16string_view::npos) {
        out += field;
        return;
    }
    out += u'"';
    for (char16_t c : field) {
        out += c;
        if (c == u'"') {
            out += c;
        }
    }
    out += u'"';
}

void addRecord(std::u16string& out, std::u16string_view a, std::u16string_view b,
               const std::u16string_view* note, char16_t separator) {
    addField(out, a, separator);
    out += separator;
    addField(out, b, separator);
    if (note) {
        out += separator;
        addField(out, *note, separator);
    }
    out += u"\r\n";
}

} // namespace

std::string csvDocument(const WordList& list, char16_t separator) {
    std::u16string out;
    // The header row is written only where the reader will know it for one, so
    // what is saved reads back the same.
    if (namesLanguage(list.languageName(0)) && namesLanguage(list.languageName(1))) {
        addRecord(out, list.languageName(0), list.languageName(1), nullptr, separator);
    } else if (list.count() > 0 && namesLanguage(list.word(0, 0)) &&
               namesLanguage(list.word(0, 1))) {
        // An empty row first, so the reader does not take the first entry for a header.
        addRecord(out, u"", u"", nullptr, separator);
    }
    const bool notes = list.anyNote();
    list.forEachEntry([&](int, const WordEntry& e) {
        const std::u16string_view note = e.note();
        addRecord(out, e.word(0), e.word(1), notes ? &note : nullptr, separator);
    });
    // With the mark, spreadsheet programs do not guess an ANSI code page.
    return "\xEF\xBB\xBF" + text::toUtf8(out);
}

} // namespace lexicor
