#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/TextStream.h"

namespace lexicor {

class WordList;
class WordListHistory;

// Results of loading a glossary file; the command-line tool prints the numbers.
enum class LoadResult {
    Failed = 0,
    Native = 1,
    // Native, but a number or flag line lost characters on its way to ANSI.
    NativeLossy = 2,
    // The version line names an unknown "Lexicor" version; read with the 2.3 layout.
    UnknownVersion = 3,
    // Not a glossary file; read as plain text, one word per line.
    PlainText = 4,
    // Another program's format, read whole: KVTML, or CSV/TSV by the file's extension.
    Kvtml = 5,
    Csv = 6,
};

// The formats a save can write, chosen by the target's extension (.kvtml, .csv,
// .tsv); every other name gets a glossary file.
enum class SaveFormat { Glossary, Kvtml, Csv, Tsv };
SaveFormat saveFormatFor(const std::filesystem::path& path);

// The version lines.
inline constexpr std::u16string_view kVersion1 = u"Lexicor 1";
inline constexpr std::u16string_view kVersion12 = u"Lexicor 1.2";
inline constexpr std::u16string_view kVersion20 = u"Lexicor 2.0";
inline constexpr std::u16string_view kVersion23 = u"Lexicor 2.3";
inline constexpr std::u16string_view kVersion23Micro = u"Lexicor 2.3-micro";
inline constexpr std::u16string_view kVersion23Mini = u"Lexicor 2.3-mini";
inline constexpr std::u16string_view kWordQuizMagic = u"WordQuiz";

// What a load found or a save wrote.
struct GlossaryFileInfo {
    // The version line as read (or written), "WordQuiz", or "text" for plain text.
    std::u16string format;
    TextEncoding encoding = TextEncoding::Ansi;
    // errno of a failed save, 0 otherwise.
    int error = 0;
    // Languages of a KVTML file beyond the two that were read.
    int extraLanguages = 0;
};

// Loading replaces the list, also when it fails; an empty path fails. A save that
// succeeds marks the list saved. info receives the details the command-line tool reports.
LoadResult loadGlossary(WordList& list, const std::filesystem::path& path,
                        const std::atomic<bool>* keepRunning = nullptr,
                        GlossaryFileInfo* info = nullptr);
// Only the header of a native file (author, comments, language names), with the
// entry count its count line states; any other file is loaded whole and entryCount
// is what it holds. For searches that need no more than the header.
LoadResult loadGlossaryHeader(WordList& list, const std::filesystem::path& path, int& entryCount,
                              const std::atomic<bool>* keepRunning = nullptr);
bool saveGlossary(WordList& list, const std::filesystem::path& path, bool forceVersion20,
                  bool forceUnicode, GlossaryFileInfo* info = nullptr);

// The document's glossary in history.fileName(). Loading drops the undo states first;
// saving marks every other state unsaved, whatever the outcome.
LoadResult loadGlossary(WordListHistory& history, const std::atomic<bool>* keepRunning = nullptr,
                        GlossaryFileInfo* info = nullptr);
bool saveGlossary(WordListHistory& history, bool forceVersion20, bool forceUnicode);

// Whether a text of the list has no exact ANSI form.
bool glossaryNeedsUnicode(const WordList& list);
// The smallest version that holds the list.
std::u16string_view glossaryVersionFor(const WordList& list, bool forceVersion20);

} // namespace lexicor
