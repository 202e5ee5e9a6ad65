#include "files/ClipboardFormats.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "model/TextRules.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "text/CodePage.h"

namespace lexicor {
namespace {

constexpr std::u16string_view kCrLf = u"\r\n";
// Characters an entry takes in a copy, about; a big copy then grows only rarely.
constexpr std::size_t kEntryEstimate = 32;

// The part of a text before its first NUL; clipboard blocks end with one.
std::u16string_view untilNul(std::u16string_view text) {
    return text.substr(0, text.find(u'\0'));
}

std::string_view untilNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

bool allColumns(int column) {
    return column < 0 || column > 2;
}

bool plainRtf(char16_t c) {
    return c < 128 && c != u'\\' && c != u'{' && c != u'}';
}

void appendRtfEscaped(std::string& out, std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Most text is plain ASCII, written a run at a time.
        std::size_t end = i;
        while (end < text.size() && plainRtf(text[end])) {
            ++end;
        }
        const std::size_t at = out.size();
        out.resize(at + (end - i));
        std::transform(text.begin() + i, text.begin() + end, out.begin() + at,
                       [](char16_t c) { return static_cast<char>(c); });
        if (end == text.size()) {
            return;
        }
        const char16_t c = text[end];
        i = end + 1;
        if (c < 128) {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            // RTF writes a character as its signed 16-bit value.
            char number[8] = {};
            char* last =
                std::to_chars(number, number + sizeof number, static_cast<std::int16_t>(c)).ptr;
            out += "\\u";
            out.append(number, last);
            out += '?';
        }
    }
}

void appendRtfGroup(std::string& out, std::u16string_view text, bool bold) {
    out += '{';
    if (bold) {
        out += "\\b ";
    }
    appendRtfEscaped(out, text);
    out += '}';
}

// A clipboard line ends at CR LF. Text from programs on this system ends lines with
// LF alone, and old ones with CR alone; both end a line too, so such text does not
// run together into one entry.
std::u16string_view nextPlainLine(std::u16string_view& rest) {
    const std::size_t end = rest.find_first_of(u"\r\n");
    if (end == std::u16string_view::npos) {
        const std::u16string_view line = rest;
        rest = {};
        return line;
    }
    const std::u16string_view line = rest.substr(0, end);
    const bool crLf = rest[end] == u'\r' && end + 1 < rest.size() && rest[end + 1] == u'\n';
    rest.remove_prefix(end + (crLf ? 2 : 1));
    return line;
}

std::u16string_view trimPlainLine(std::u16string_view line) {
    constexpr std::u16string_view kTrim = u"\t *";
    const std::size_t first = line.find_first_not_of(kTrim);
    if (first == std::u16string_view::npos) {
        return {};
    }
    const std::size_t last = line.find_last_not_of(kTrim);
    return line.substr(first, last - first + 1);
}

// Whether a word keeps some text once normalised. Any character but a space, a star,
// a bracket or an ASCII control survives normalising, so most words need no parse.
bool hasWordText(std::u16string_view word) {
    for (const char16_t c : word) {
        if (c > u' ' && c != u'*' && c != u'[' && c != u']' && c != 0x7F) {
            return true;
        }
    }
    return !normalizeWordText(word).empty();
}

bool splitPlainLine(std::u16string_view line, ClipboardRecord& record) {
    constexpr std::u16string_view kSeparators = u"\t;:|,=- ";
    line = trimPlainLine(line);
    std::size_t a = std::u16string_view::npos;
    char16_t separator = 0;
    for (const char16_t c : kSeparators) {
        a = line.find(c);
        if (a != std::u16string_view::npos) {
            separator = c;
            break;
        }
    }
    if (a == std::u16string_view::npos) {
        return false;
    }
    const std::size_t b = line.find(separator, a + 1);
    if (b != std::u16string_view::npos &&
        line.find(separator, b + 1) != std::u16string_view::npos) {
        return false;
    }
    const std::u16string_view word1 = line.substr(0, a);
    const std::u16string_view word2 =
        b == std::u16string_view::npos ? line.substr(a + 1) : line.substr(a + 1, b - a - 1);
    // A word of nothing but spaces, stars or empty comments would make an entry
    // without that word, so it counts as missing.
    if (!hasWordText(word1) || !hasWordText(word2)) {
        return false;
    }
    record.word1 = word1;
    record.word2 = word2;
    record.note = b == std::u16string_view::npos ? std::u16string_view{} : line.substr(b + 1);
    return true;
}

} // namespace

std::u16string clipboardPlainText(const WordList& list, std::span<const int> indices, int column) {
    std::u16string out;
    out.reserve(indices.size() * kEntryEstimate);
    EntryStore::Cursor entries = list.cursor();
    for (const int index : indices) {
        const WordEntry& e = entries.at(index);
        if (allColumns(column)) {
            out += e.word(0);
            out += u'\t';
            out += e.word(1);
            out += u'\t';
            out += e.note();
        } else {
            out += e.text(column);
        }
        out += kCrLf;
    }
    return out;
}

std::string clipboardRtf(const WordList& list, std::span<const int> indices, int column) {
    std::string out = "{\\rtf1\\ansi\\ansicpg1252";
    out.reserve(indices.size() * (kEntryEstimate + 40));
    EntryStore::Cursor entries = list.cursor();
    for (const int index : indices) {
        const WordEntry& e = entries.at(index);
        if (allColumns(column)) {
            appendRtfGroup(out, e.word(0), e.isFlagged(0));
            out += "{\\tab}";
            appendRtfGroup(out, e.word(1), e.isFlagged(1));
            out += "{\\tab}";
            appendRtfGroup(out, e.note(), false);
        } else {
            appendRtfGroup(out, e.text(column), column < 2 && e.isFlagged(column));
        }
        out += "{\\par }";
    }
    out += '}';
    return out;
}

std::u16string clipboardOwnText(const WordList& list, std::span<const int> indices) {
    std::u16string out;
    out.reserve(indices.size() * (kEntryEstimate + 12));
    EntryStore::Cursor entries = list.cursor();
    for (const int index : indices) {
        const WordEntry& e = entries.at(index);
        for (int lang = 0; lang < 2; ++lang) {
            out += e.isFlagged(lang) ? u'1' : u'0';
            out += kCrLf;
            out += e.word(lang);
            out += kCrLf;
        }
        out += e.note();
        out += kCrLf;
    }
    return out;
}

ClipboardCopy buildClipboardCopy(const WordList& list, std::span<const int> indices, int column) {
    ClipboardCopy copy;
    copy.text = clipboardPlainText(list, indices, column);
    copy.ansiText = text::toAnsi(copy.text);
    copy.rtf = clipboardRtf(list, indices, column);
    if (allColumns(column)) {
        copy.ownText = clipboardOwnText(list, indices);
        copy.ownAnsiText = text::toAnsi(*copy.ownText);
    }
    return copy;
}

std::string unicodeClipboardBlock(std::u16string_view text) {
    std::string bytes(2 * text.size() + 2, '\0');
    char* out = bytes.data();
    for (const char16_t c : text) {
        *out++ = static_cast<char>(c & 0xFF);
        *out++ = static_cast<char>(c >> 8);
    }
    return bytes;
}

std::string ansiClipboardBlock(std::string_view ansi) {
    std::string bytes(ansi);
    bytes += '\0';
    return bytes;
}

std::u16string textFromUnicodeBlock(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto c = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (c == u'\0') {
            break;
        }
        text += c;
    }
    return text;
}

std::u16string textFromAnsiBlock(std::string_view bytes) {
    return text::toWide(untilNul(bytes));
}

std::vector<ClipboardRecord> parseOwnClipboardText(std::u16string_view text) {
    std::vector<ClipboardRecord> records;
    std::u16string_view rest = untilNul(text);
    while (true) {
        std::u16string_view lines[5];
        bool complete = true;
        for (int i = 0; i < 4 && complete; ++i) {
            const std::size_t end = rest.find(kCrLf);
            if (end == std::u16string_view::npos) {
                complete = false;
            } else {
                lines[i] = rest.substr(0, end);
                rest.remove_prefix(end + kCrLf.size());
            }
        }
        if (!complete) {
            break;
        }
        const std::size_t end = rest.find(kCrLf);
        const bool last = end == std::u16string_view::npos;
        lines[4] = rest.substr(0, end);
        rest.remove_prefix(last ? rest.size() : end + kCrLf.size());
        records.push_back({std::u16string(lines[1]), std::u16string(lines[3]),
                           std::u16string(lines[4]), lines[0] != u"0", lines[2] != u"0"});
        if (last) {
            break;
        }
    }
    return records;
}

std::vector<ClipboardRecord> parsePlainClipboardText(std::u16string_view text) {
    std::vector<ClipboardRecord> records;
    std::u16string_view rest = untilNul(text);
    while (!rest.empty()) {
        ClipboardRecord record;
        if (splitPlainLine(nextPlainLine(rest), record)) {
            records.push_back(std::move(record));
        }
    }
    return records;
}

std::vector<ClipboardRecord> readClipboardRecords(ClipboardFormat format, std::string_view bytes) {
    switch (format) {
    case ClipboardFormat::OwnUnicode:
        return parseOwnClipboardText(textFromUnicodeBlock(bytes));
    case ClipboardFormat::OwnAnsi:
        return parseOwnClipboardText(textFromAnsiBlock(bytes));
    case ClipboardFormat::UnicodeText:
        return parsePlainClipboardText(textFromUnicodeBlock(bytes));
    case ClipboardFormat::AnsiText:
        return parsePlainClipboardText(textFromAnsiBlock(bytes));
    case ClipboardFormat::Rtf:
        return {};
    }
    return {};
}

int insertClipboardRecords(WordList& list, std::span<const ClipboardRecord> records, int insertAt) {
    int position = insertAt;
    for (const ClipboardRecord& r : records) {
        int at = position;
        list.addEntry(r.word1, r.word2, r.note,
                      {.flag1 = r.flag1, .flag2 = r.flag2, .insertAt = position}, &at);
        position = at + 1;
    }
    return int(records.size());
}

int pasteClipboardRecords(WordListHistory& history, std::span<const ClipboardRecord> records,
                          int insertAt) {
    if (records.empty()) {
        return 0;
    }
    // One checkpoint for all of them, so the whole paste is one undo step.
    return insertClipboardRecords(history.edit(), records, insertAt);
}

} // namespace lexicor
