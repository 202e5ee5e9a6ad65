#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

class WordList;
class WordListHistory;

// Names under which the formats are registered with the system clipboard. Other
// running copies of the program find the own formats by these names.
inline constexpr std::string_view kOwnClipboardFormatName = "Alder Fen Studios Lexicor 2.3";
inline constexpr std::string_view kOwnUnicodeClipboardFormatName =
    "Alder Fen Studios Lexicor 2.3 Unicode";
inline constexpr std::string_view kRtfClipboardFormatName = "Rich Text Format";
// MIME types for clipboards that identify formats that way.
inline constexpr std::string_view kOwnClipboardMimeType = "application/x-lexicor-2.3";
inline constexpr std::string_view kOwnUnicodeClipboardMimeType =
    "application/x-lexicor-2.3-unicode";
inline constexpr std::string_view kRtfClipboardMimeType = "text/rtf";

enum class ClipboardFormat { OwnUnicode, OwnAnsi, UnicodeText, AnsiText, Rtf };

// Paste takes the first of these that the clipboard offers; RTF is never read.
inline constexpr ClipboardFormat kPasteOrder[] = {
    ClipboardFormat::OwnUnicode, ClipboardFormat::OwnAnsi, ClipboardFormat::UnicodeText,
    ClipboardFormat::AnsiText};

// One entry read from the clipboard, as it goes into addEntry (not yet normalised).
struct ClipboardRecord {
    std::u16string word1;
    std::u16string word2;
    std::u16string note;
    bool flag1 = false;
    bool flag2 = false;

    bool operator==(const ClipboardRecord& other) const = default;
};

// The texts of one copy, without terminating NULs. column is -1 for all columns or
// the field 0, 1 or 2; indices are ascending entry positions. The own formats are
// written only for copies of all columns; the ANSI texts use the active code page.
struct ClipboardCopy {
    std::u16string text;
    std::string ansiText;
    std::string rtf;
    std::optional<std::u16string> ownText;
    std::optional<std::string> ownAnsiText;
};
ClipboardCopy buildClipboardCopy(const WordList& list, std::span<const int> indices, int column);

// One line per entry, each ended by CR LF: word 1, TAB, word 2, TAB, note for all
// columns, or the one column's text.
std::u16string clipboardPlainText(const WordList& list, std::span<const int> indices, int column);
// Seven-bit RTF with the flagged words in bold.
std::string clipboardRtf(const WordList& list, std::span<const int> indices, int column);
// Five lines per entry: flag 1, word 1, flag 2, word 2, note, each ended by CR LF.
std::u16string clipboardOwnText(const WordList& list, std::span<const int> indices);

// The bytes of a clipboard block holding the text and its terminating NUL: UTF-16
// little-endian, or the ANSI bytes as given.
std::string unicodeClipboardBlock(std::u16string_view text);
std::string ansiClipboardBlock(std::string_view ansi);
// The text of a block, up to its first NUL or its end when it has none. A Unicode
// block of odd length loses its last byte; ANSI is read with the active code page.
std::u16string textFromUnicodeBlock(std::string_view bytes);
std::u16string textFromAnsiBlock(std::string_view bytes);

// The records of the own format: five lines per record, a partial record at the end
// dropped. Reading stops at a NUL.
std::vector<ClipboardRecord> parseOwnClipboardText(std::u16string_view text);
// The records of plain text, one per line that splits into two words and perhaps a
// note; other lines are skipped. Reading stops at a NUL.
std::vector<ClipboardRecord> parsePlainClipboardText(std::u16string_view text);
// The records of a block in the given format; RTF gives none.
std::vector<ClipboardRecord> readClipboardRecords(ClipboardFormat format, std::string_view bytes);

// Inserts the records in order before position insertAt and returns how many.
int insertClipboardRecords(WordList& list, std::span<const ClipboardRecord> records, int insertAt);
// Inserts the records in order before position insertAt as one undo step and
// returns how many were added; nothing at all (no undo step) when there are none.
int pasteClipboardRecords(WordListHistory& history, std::span<const ClipboardRecord> records,
                          int insertAt);

} // namespace lexicor
