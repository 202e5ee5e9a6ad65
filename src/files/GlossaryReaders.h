#pragma once

// The readers behind loadGlossary, one per kind of file, and the writers of other
// programs' formats; only the files of this folder include this.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/GlossaryFile.h"
#include "files/TextStream.h"

namespace lexicor {

class EntryTextPool;
class WordList;

// Layouts of one entry. Plain text uses the two-line layout without "!" flags.
enum class EntryLayout : int {
    PlainText = 0,
    Version1 = 1,  // word 1, word 2; a leading "!" flags language 1
    Version20 = 2, // flag line, word 1, word 2
    Version23 = 3, // flag line "f1 f2", word 1, word 2, note
    Version23Micro = 4,
    Version23Mini = 5, // word 1, word 2, note
    // A WordQuiz pair: word 1 up to its last "[", word 2. A pair the file ends in the
    // middle of still counts, with word 2 empty.
    WordQuiz = 6,
};

struct ReadEntry {
    std::u16string word[2];
    std::u16string note;
    bool flag[2] = {false, false};
};

// An entry as read from the lines of a glossary: views into the stream's buffer,
// valid until its next read.
struct LineEntry {
    std::u16string_view word[2];
    std::u16string_view note;
    bool flag[2] = {false, false};
    // Bit k (word 1, word 2, note): text k holds no character normalising could change.
    unsigned normal = 0;
    std::u16string changed[2]; // a word whose leading "!" became a space
};

inline bool keepGoing(const std::atomic<bool>* keepRunning) {
    return keepRunning == nullptr || keepRunning->load(std::memory_order_relaxed);
}

// Reads one entry; false when the file ended before it was complete (never for a
// WordQuiz pair).
bool readGlossaryEntry(TextStream& in, EntryLayout layout, LineEntry& entry);
// Reads the entries up to the end of the file, or until keepRunning turns false, and
// appends each one readGlossaryEntry gives to list.
void readGlossaryEntries(TextStream& in, EntryLayout layout, WordList& list,
                         const std::atomic<bool>* keepRunning);
// The same on two threads for a file big enough to pay for the second one: false,
// with nothing read, for a smaller file or when no thread could be started. The stream
// is read on the second thread, and the list and pool are touched only by this one.
bool readEntriesAhead(TextStream& in, EntryLayout layout, WordList& list,
                      const std::atomic<bool>* keepRunning, EntryTextPool& pool);
// Appends an entry as the readers do. One whose words both normalise to nothing is
// not kept, so what a save writes always reads back the same.
// A reader passes one pool for all the entries it adds.
void appendReadEntry(WordList& list, std::u16string_view word1, std::u16string_view word2,
                     std::u16string_view note, bool flag1, bool flag2, EntryTextPool* pool,
                     unsigned knownNormal = 0);
inline void appendReadEntry(WordList& list, const ReadEntry& entry, EntryTextPool* pool = nullptr) {
    appendReadEntry(list, entry.word[0], entry.word[1], entry.note, entry.flag[0], entry.flag[1],
                    pool);
}
inline void appendReadEntry(WordList& list, const LineEntry& entry, EntryTextPool* pool) {
    appendReadEntry(list, entry.word[0], entry.word[1], entry.note, entry.flag[0], entry.flag[1],
                    pool, entry.normal);
}

// After the version line: the four header texts into list, and the entry count that
// the count line states (not checked against the entries).
long readNativeHeader(TextStream& in, WordList& list);
// After the version line. Returns nothing: the caller derives the result.
void readNativeGlossary(TextStream& in, EntryLayout layout, WordList& list,
                        const std::atomic<bool>* keepRunning);
// After the "WordQuiz" line; returns the load result (native or failed).
LoadResult readWordQuizGlossary(TextStream& in, WordList& list,
                                const std::atomic<bool>* keepRunning);
// Whether the start of a file is a KVTML document, whatever its extension says.
bool looksLikeKvtml(std::string_view head);
// Whole-file readers of other programs' formats. They leave the list unsaved, since
// what they read is not a glossary file, and set info's format and encoding.
// A KVTML file that does not parse fails; the reader may change bytes in place.
LoadResult readKvtmlGlossary(std::string& bytes, WordList& list,
                             const std::atomic<bool>* keepRunning, GlossaryFileInfo& info);
// separator 0: found from the first lines.
LoadResult readCsvGlossary(std::string_view bytes, char16_t separator, WordList& list,
                           const std::atomic<bool>* keepRunning, GlossaryFileInfo& info);

// The whole content of a file in another program's format, in UTF-8.
std::string kvtmlDocument(const WordList& list);
std::string csvDocument(const WordList& list, char16_t separator);

// Reads the file again from the start; false when it cannot be opened again.
bool readPlainTextGlossary(const std::filesystem::path& path, WordList& list,
                           const std::atomic<bool>* keepRunning, TextEncoding* encoding);

} // namespace lexicor
