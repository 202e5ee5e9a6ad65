#include <algorithm>
#include <cerrno>
#include <string>

#include "files/AnsiTable.h"
#include "files/GlossaryFile.h"
#include "files/GlossaryReaders.h"
#include "files/RunPipeline.h"
#include "model/TextRules.h"
#include "model/WordList.h"

namespace lexicor {
namespace {

// Through the code page's table where it has one; the same answer as
// isAnsiRepresentable without a conversion per text.
bool ansiRepresentable(const AnsiTable* table, std::u16string_view s) {
    if (!table) {
        return isAnsiRepresentable(s);
    }
    for (char16_t c : s) {
        if (table->byteOf(c) < 0) {
            return false;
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

} // namespace

namespace {

// What decides the version and the encoding: the counts the list keeps, and for the
// encoding one walk over the texts.
struct ListTraits {
    bool needsUnicode = false;
    bool anyNote = false;
    bool anyFlag = false;
    bool anyFlag2 = false;
    bool customQuestionText = false;
};

ListTraits traitsOf(const WordList& list, bool wantUnicode) {
    ListTraits t;
    const GlossaryHeader& h = list.header();
    t.customQuestionText = !h.customQuestion[0].empty() || !h.customQuestion[1].empty();
    const AnsiTable* table = wantUnicode ? ansiTable(0) : nullptr;
    if (wantUnicode) {
        for (const std::u16string* s :
             {&h.comments, &h.author, &h.languageName[0], &h.languageName[1], &h.customQuestion[0],
              &h.customQuestion[1]}) {
            t.needsUnicode = t.needsUnicode || !ansiRepresentable(table, *s);
        }
    }
    t.anyNote = list.anyNote();
    t.anyFlag = list.flagCount(2) > 0;
    t.anyFlag2 = list.flagCount(1) > 0;
    if (wantUnicode && !t.needsUnicode) {
        list.forEachEntry([&](int, const WordEntry& e) {
            t.needsUnicode = t.needsUnicode || !ansiRepresentable(table, e.word(0)) ||
                             !ansiRepresentable(table, e.word(1)) ||
                             !ansiRepresentable(table, e.note());
        });
    }
    return t;
}

bool canUseVersion20(const ListTraits& t) {
    return !t.customQuestionText && !t.anyNote && !t.anyFlag2;
}

std::u16string_view versionFor(const ListTraits& t, bool forceVersion20) {
    if (forceVersion20 || canUseVersion20(t)) {
        return kVersion20;
    }
    if (t.anyFlag) {
        return kVersion23;
    }
    return t.anyNote ? kVersion23Mini : kVersion23Micro;
}

} // namespace

bool glossaryNeedsUnicode(const WordList& list) {
    return traitsOf(list, true).needsUnicode;
}

std::u16string_view glossaryVersionFor(const WordList& list, bool forceVersion20) {
    return versionFor(traitsOf(list, false), forceVersion20);
}

namespace {

// Which lines an entry has in a version of the format.
struct EntryLayout {
    explicit EntryLayout(std::u16string_view version)
        : v20(version == kVersion20), flagLine(v20 || version == kVersion23),
          notes(version == kVersion23 || version == kVersion23Mini) {}
    bool v20;
    bool flagLine;
    bool notes;
};

// Entries first to last (excluded); false, and stopped, once a text has no exact
// ANSI form.
bool writeEntries(TextStream& out, const WordList& list, int first, int last,
                  const EntryLayout& layout) {
    static constexpr std::u16string_view kFlag[] = {u"0", u"1"};
    static constexpr std::u16string_view kFlags[] = {u"0 0", u"1 0", u"0 1", u"1 1"};
    list.entries().findForward(first, last, [&](int, const WordEntry& e) {
        std::u16string_view lines[4];
        std::size_t n = 0;
        if (layout.v20) {
            lines[n++] = kFlag[e.isFlagged(0) ? 1 : 0];
        } else if (layout.flagLine) {
            lines[n++] = kFlags[(e.isFlagged(0) ? 1 : 0) + (e.isFlagged(1) ? 2 : 0)];
        }
        lines[n++] = e.word(0);
        lines[n++] = e.word(1);
        if (layout.notes) {
            lines[n++] = e.note();
        }
        out.writeLines(std::span(lines, n));
        return out.unmappable();
    });
    return !out.unmappable();
}

// Lists from this size on are encoded on workers, in runs small enough that the
// first one is soon ready to write.
constexpr int kRunsFrom = 65536;
constexpr int kRun = 8192;

// The entries of a big list: workers encode runs into memory ahead of this thread,
// which only writes them to the file in order. False as soon as a run meets a text
// without an ANSI form.
bool writeEntriesInRuns(TextStream& out, const WordList& list, const EntryLayout& layout) {
    const int count = list.count();
    const TextEncoding encoding = out.encoding();
    const unsigned codePage = out.codePage();
    const auto encode = [&](int run, std::string& bytes) {
        TextStream memory;
        memory.setCodePage(codePage);
        memory.openForMemory(encoding, std::move(bytes));
        const int first = run * kRun;
        const bool mapped =
            writeEntries(memory, list, first, std::min(count, first + kRun), layout);
        bytes = memory.takeBytes();
        return mapped;
    };
    return writeRunsInOrder((count + kRun - 1) / kRun, runEncoders(), encode,
                            [&](std::string_view bytes) { out.writeBytes(bytes); });
}

// Writes the whole list; with ANSI it gives up (false) as soon as a text has no exact
// ANSI form, and the caller starts again in UTF-16.
bool writeGlossary(TextStream& out, const WordList& list, std::u16string_view version) {
    const EntryLayout layout(version);
    const std::string count = std::to_string(list.count());
    out.writeLines({version, headerLine(list.author()), headerLine(list.comments()),
                    headerLine(list.languageName(0)), headerLine(list.languageName(1)),
                    std::u16string(count.begin(), count.end())});
    if (!layout.v20) {
        for (int lang = 0; lang < 2; ++lang) {
            out.writeLines({list.customQuestionEnabled(lang) ? u"1" : u"0",
                            headerLine(list.customQuestion(lang))});
        }
    }
    out.writeLines({u""});
    if (out.unmappable()) {
        return false;
    }
    return list.count() < kRunsFrom ? writeEntries(out, list, 0, list.count(), layout)
                                    : writeEntriesInRuns(out, list, layout);
}

// Other programs' formats are written whole, in UTF-8, through the same crash-safe
// replacement as glossary files.
bool saveForeign(const WordList& list, const std::filesystem::path& path, SaveFormat format,
                 GlossaryFileInfo& written) {
    std::string bytes;
    switch (format) {
    case SaveFormat::Kvtml:
        written.format = u"KVTML 2.0";
        bytes = kvtmlDocument(list);
        break;
    case SaveFormat::Csv:
        written.format = u"CSV";
        bytes = csvDocument(list, u',');
        break;
    case SaveFormat::Tsv:
        written.format = u"TSV";
        bytes = csvDocument(list, u'\t');
        break;
    case SaveFormat::Glossary:
        return false;
    }
    written.encoding = TextEncoding::Utf8;
    int error = 0;
    if (!writeFileAtomically(path, bytes, &error)) {
        written.error = error != 0 ? error : EIO;
        return false;
    }
    return true;
}

} // namespace

bool saveGlossary(WordList& list, const std::filesystem::path& path, bool forceVersion20,
                  bool forceUnicode, GlossaryFileInfo* info) {
    GlossaryFileInfo written;
    if (const SaveFormat format = saveFormatFor(path); format != SaveFormat::Glossary) {
        const bool ok = saveForeign(list, path, format, written);
        if (info) {
            *info = std::move(written);
        }
        if (ok) {
            list.setSaved(true);
        }
        return ok;
    }
    // The texts are not scanned here: the ANSI writer notices a text that needs UTF-16.
    const ListTraits traits = traitsOf(list, false);
    written.format = versionFor(traits, forceVersion20);
    written.encoding = forceUnicode ? TextEncoding::Utf16LE : TextEncoding::Ansi;

    TextStream out;
    // An empty path would name a file beside the program's working folder.
    bool opened = !path.empty() && out.openForWriting(path, written.encoding);
    if (opened) {
        if (!writeGlossary(out, list, written.format)) {
            out.discard();
            written.encoding = TextEncoding::Utf16LE;
            opened = out.openForWriting(path, written.encoding);
            if (opened) {
                writeGlossary(out, list, written.format);
            }
        }
    }
    const bool ok = opened && out.close();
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
