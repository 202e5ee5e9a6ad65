#include <cerrno>
#include <string>

#include "files/GlossaryFile.h"
#include "model/TextRules.h"
#include "model/WordList.h"

namespace lexicor {
namespace {

// Every Windows ANSI code page holds ASCII as it is; only other texts need the
// conversion round trip.
bool ansiRepresentable(const std::u16string& s) {
    for (char16_t c : s) {
        if (c >= 0x80) {
            return isAnsiRepresentable(s);
        }
    }
    return true;
}

// A line break inside a header text would shift every following line of the file;
// the editor never stores one, but nothing else in the model forbids it.
std::u16string headerLine(const std::u16string& s) {
    if (s.find_first_of(u"\r\n") == std::u16string::npos) {
        return s;
    }
    std::u16string line = s;
    for (char16_t& c : line) {
        if (c == u'\r' || c == u'\n') {
            c = u' ';
        }
    }
    return line;
}

void writeLine(TextStream& out, std::u16string_view s) {
    out.writeText(s);
    out.writeNewline();
}

} // namespace

bool WordList::needsUnicode() const {
    const GlossaryHeader& h = header();
    for (const std::u16string* s : {&h.comments, &h.author, &h.languageName[0], &h.languageName[1],
                                    &h.customQuestion[0], &h.customQuestion[1]}) {
        if (!ansiRepresentable(*s)) {
            return true;
        }
    }
    bool needs = false;
    forEachEntry([&](int, const WordEntry& e) {
        needs = needs || !ansiRepresentable(e.word(0)) || !ansiRepresentable(e.word(1)) ||
                !ansiRepresentable(e.note());
    });
    return needs;
}

bool WordList::canUseVersion20() const {
    if (!customQuestion(0).empty() || !customQuestion(1).empty()) {
        return false;
    }
    bool can = true;
    forEachEntry([&](int, const WordEntry& e) { can = can && !e.hasNote() && !e.isFlagged(1); });
    return can;
}

std::u16string_view glossaryVersionFor(const WordList& list, bool forceVersion20) {
    if (forceVersion20 || list.canUseVersion20()) {
        return kVersion20;
    }
    if (list.flagCount(2) > 0) {
        return kVersion23;
    }
    return list.anyNote() ? kVersion23Mini : kVersion23Micro;
}

bool saveGlossary(WordList& list, const std::filesystem::path& path, bool forceVersion20,
                  bool forceUnicode, GlossaryFileInfo* info) {
    GlossaryFileInfo written;
    written.encoding =
        forceUnicode || list.needsUnicode() ? TextEncoding::Utf16LE : TextEncoding::Ansi;
    written.format = glossaryVersionFor(list, forceVersion20);

    TextStream out;
    if (!out.openForWriting(path, written.encoding)) {
        written.error = out.error();
        if (info) {
            *info = std::move(written);
        }
        return false;
    }
    const bool v20 = written.format == kVersion20;
    const bool flagLine = v20 || written.format == kVersion23;
    const bool notes = written.format == kVersion23 || written.format == kVersion23Mini;

    writeLine(out, written.format);
    writeLine(out, headerLine(list.author()));
    writeLine(out, headerLine(list.comments()));
    writeLine(out, headerLine(list.languageName(0)));
    writeLine(out, headerLine(list.languageName(1)));
    const std::string count = std::to_string(list.count());
    writeLine(out, std::u16string(count.begin(), count.end()));
    if (!v20) {
        for (int lang = 0; lang < 2; ++lang) {
            writeLine(out, list.customQuestionEnabled(lang) ? u"1" : u"0");
            writeLine(out, headerLine(list.customQuestion(lang)));
        }
    }
    out.writeNewline();

    list.forEachEntry([&](int, const WordEntry& e) {
        if (v20) {
            writeLine(out, e.isFlagged(0) ? u"1" : u"0");
        } else if (flagLine) {
            static constexpr std::u16string_view kFlags[] = {u"0 0", u"1 0", u"0 1", u"1 1"};
            writeLine(out, kFlags[(e.isFlagged(0) ? 1 : 0) + (e.isFlagged(1) ? 2 : 0)]);
        }
        writeLine(out, e.word(0));
        writeLine(out, e.word(1));
        if (notes) {
            writeLine(out, e.note());
        }
    });

    const bool ok = out.close();
    written.error = ok ? 0 : (out.error() != 0 ? out.error() : EIO);
    if (info) {
        *info = std::move(written);
    }
    if (!ok) {
        return false;
    }
    list.setSaved(true);
    return true;
}

} // namespace lexicor
