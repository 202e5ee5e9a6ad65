#include <string>
#include <vector>

#include "files/GlossaryReaders.h"
#include "files/LanguageNames.h"
#include "model/TextRules.h"
#include "model/WordList.h"
#include "text/CodePage.h"
#include "text/StrictUtf8.h"
#include "text/Utf.h"

namespace lexicor {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Spreadsheets save UTF-8, with or without the mark, or the ANSI code page; a file
// that is not well-formed UTF-8 is taken as ANSI rather than shown with replacement
// characters.
std::u16string decode(std::string_view bytes, TextEncoding& encoding) {
    if (bytes.starts_with(kUtf8Mark)) {
        encoding = TextEncoding::Utf8;
        return text::fromUtf8(bytes.substr(kUtf8Mark.size()));
    }
    if (text::isWellFormedUtf8(bytes)) {
        encoding = TextEncoding::Utf8;
        return text::fromUtf8(bytes);
    }
    encoding = TextEncoding::Ansi;
    return text::toWide(bytes);
}

// Reads RFC 4180 records: fields in double quotes may hold separators, line breaks
// and doubled quotes. Outside quotes a quote is kept as a letter, as spreadsheets do.
class CsvRecords {
public:
    CsvRecords(std::u16string_view text, char16_t separator)
        : m_text(text), m_separator(separator) {}

    bool next(std::vector<std::u16string>& fields) {
        if (m_pos >= m_text.size()) {
            return false;
        }
        fields.assign(1, std::u16string());
        bool quoted = false;
        bool fieldStart = true;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos++];
            std::u16string& field = fields.back();
            if (quoted) {
                if (c != u'"') {
                    field += c;
                } else if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                    field += c;
                    ++m_pos;
                } else {
                    quoted = false;
                }
                continue;
            }
            if (c == u'"' && fieldStart) {
                quoted = true;
            } else if (c == m_separator) {
                fields.emplace_back();
                fieldStart = true;
                continue;
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n') {
                    ++m_pos;
                }
                return true;
            } else {
                field += c;
            }
            fieldStart = false;
        }
        return true;
    }

private:
    std::u16string_view m_text;
    char16_t m_separator;
    std::size_t m_pos = 0;
};

// The candidate found outside quotes on most of the first lines; a comma when none is.
char16_t findSeparator(std::u16string_view text) {
    static constexpr char16_t kCandidates[] = {u'\t', u';', u','};
    int lines[3] = {0, 0, 0};
    bool seen[3] = {false, false, false};
    bool quoted = false;
    int lineCount = 0;
    for (std::size_t i = 0; i < text.size() && lineCount < 20; ++i) {
        const char16_t c = text[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == u'\n' || c == u'\r')) {
            for (int k = 0; k < 3; ++k) {
                lines[k] += seen[k] ? 1 : 0;
                seen[k] = false;
            }
            ++lineCount;
        } else if (!quoted) {
            for (int k = 0; k < 3; ++k) {
                seen[k] = seen[k] || c == kCandidates[k];
            }
        }
    }
    int best = 2;
    for (int k = 0; k < 3; ++k) {
        if (lines[k] + (seen[k] ? 1 : 0) > lines[best] + (seen[best] ? 1 : 0)) {
            best = k;
        }
    }
    return kCandidates[best];
}

} // namespace

LoadResult readCsvGlossary(std::string_view bytes, char16_t separator, WordList& list,
                           const std::atomic<bool>* keepRunning, GlossaryFileInfo& info) {
    const std::u16string text = decode(bytes, info.encoding);
    if (separator == 0) {
        separator = findSeparator(text);
    }
    info.format = separator == u'\t' ? u"TSV" : u"CSV";
    list.setAuthor(u"");
    list.setComments(u"");
    list.setLanguageName(0, u"");
    list.setLanguageName(1, u"");
    CsvRecords records(text, separator);
    std::vector<std::u16string> fields;
    ReadEntry entry;
    bool first = true;
    while (keepGoing(keepRunning) && records.next(fields)) {
        fields.resize(std::max<std::size_t>(fields.size(), 3));
        // A first row that names two languages is the header, not an entry.
        if (first && namesLanguage(fields[0]) && namesLanguage(fields[1])) {
            for (int lang = 0; lang < 2; ++lang) {
                normalizeText(fields[static_cast<std::size_t>(lang)]);
                list.setLanguageName(lang, fields[static_cast<std::size_t>(lang)]);
            }
            first = false;
            continue;
        }
        first = false;
        entry.word[0] = std::move(fields[0]);
        entry.word[1] = std::move(fields[1]);
        entry.note = std::move(fields[2]);
        appendReadEntry(list, entry);
    }
    list.setSaved(false);
    return LoadResult::Csv;
}

} // namespace lexicor
