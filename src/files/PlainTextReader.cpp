#include "files/GlossaryReaders.h"
#include "model/WordList.h"

namespace lexicor {

bool readPlainTextGlossary(const std::filesystem::path& path, WordList& list,
                           const std::atomic<bool>* keepRunning, TextEncoding* encoding) {
    TextStream in;
    // Word lists from other programs, above all Linux editors, are mostly UTF-8 without
    // a mark; a file that is not well-formed UTF-8 keeps the ANSI reading.
    if (!in.openForReading(path, TextStream::Unmarked::Utf8WhenWellFormed)) {
        return false;
    }
    if (encoding) {
        *encoding = in.encoding();
    }
    readGlossaryEntries(in, EntryLayout::PlainText, list, keepRunning);
    list.setLanguageName(0, u"");
    list.setLanguageName(1, u"");
    list.setAuthor(u"");
    list.setComments(u"");
    // Not the native format: the user is to be asked to save it as a glossary.
    list.setSaved(false);
    return true;
}

} // namespace lexicor
