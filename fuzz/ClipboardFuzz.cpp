// Reads arbitrary bytes as every clipboard format that Paste takes, in both encodings.
// What the own format yields, once pasted, must copy and read back to the same entries,
// and every writer must keep its rules on it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/ClipboardFormats.h"
#include "files/GlossaryFile.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "text/CodePage.h"

namespace {

using namespace lexicor;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool sameEntries(const WordList& a, const WordList& b) {
    if (a.count() != b.count()) {
        return false;
    }
    for (int i = 0; i < a.count(); ++i) {
        if (!(a.entry(i) == b.entry(i))) {
            return false;
        }
    }
    return true;
}

WordList pasted(const std::vector<ClipboardRecord>& records) {
    WordListHistory history;
    history.setUndoSize(1);
    const int added = pasteClipboardRecords(history, records, 0);
    if (added != static_cast<int>(records.size()) || history.current().count() != added ||
        history.undoCount() != (added > 0 ? 1 : 0)) {
        fail("paste did not add every record as one undo step");
    }
    return history.current();
}

void checkPlainRecords(const std::vector<ClipboardRecord>& records) {
    for (const ClipboardRecord& r : records) {
        if (r.flag1 || r.flag2 || normalizeWordText(r.word1).empty() ||
            normalizeWordText(r.word2).empty()) {
            fail("plain text gave a record without both words or with a flag");
        }
    }
}

void checkWriters(const WordList& list) {
    std::vector<int> all(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    const ClipboardCopy copy = buildClipboardCopy(list, all, -1);
    for (const char c : copy.rtf) {
        if (static_cast<unsigned char>(c) >= 128 || c == '\0') {
            fail("RTF is not seven-bit text");
        }
    }
    if (!copy.ownText || !copy.ownAnsiText) {
        fail("a copy of all columns lacks the own formats");
    }
    const auto back =
        readClipboardRecords(ClipboardFormat::OwnUnicode, unicodeClipboardBlock(*copy.ownText));
    if (!sameEntries(pasted(back), list)) {
        fail("own format did not read back to the same entries");
    }
    if (!glossaryNeedsUnicode(list)) {
        const auto ansiBack =
            readClipboardRecords(ClipboardFormat::OwnAnsi, ansiClipboardBlock(*copy.ownAnsiText));
        if (!sameEntries(pasted(ansiBack), list)) {
            fail("own ANSI format did not read back to the same entries");
        }
    }
    const auto lines = parsePlainClipboardText(copy.text);
    if (lines.size() > static_cast<std::size_t>(list.count())) {
        fail("plain text gave more records than it has lines");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const unsigned codePage : {1252u, 932u}) {
        text::setActiveAnsiCodePage(codePage);
        checkPlainRecords(readClipboardRecords(ClipboardFormat::AnsiText, bytes));
        checkWriters(pasted(readClipboardRecords(ClipboardFormat::OwnAnsi, bytes)));
    }
    text::setActiveAnsiCodePage(1252);
    const auto plain = readClipboardRecords(ClipboardFormat::UnicodeText, bytes);
    checkPlainRecords(plain);
    checkWriters(pasted(plain));
    checkWriters(pasted(readClipboardRecords(ClipboardFormat::OwnUnicode, bytes)));
    if (!readClipboardRecords(ClipboardFormat::Rtf, bytes).empty()) {
        fail("RTF gave records");
    }
    return 0;
}
