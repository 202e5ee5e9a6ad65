#include "export/TableBuilder.h"

#include <algorithm>

#include "export/TableColumns.h"
#include "export/TableText.h"
#include "model/WordList.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {
namespace {

bool stopped(const std::atomic<bool>* keepRunning) {
    return keepRunning && !keepRunning->load(std::memory_order_relaxed);
}

std::u16string decimal(int n) {
    return decimalText(n);
}

void replaceFirst(std::u16string& text, std::u16string_view from, std::u16string_view to) {
    const auto pos = text.find(from);
    if (pos != std::u16string::npos) {
        text.replace(pos, from.size(), to);
    }
}

} // namespace

TableBuilder::TableBuilder(const WordList& list, const TableSettings& settings,
                           std::optional<std::vector<int>> rows, CountText countText,
                           std::u16string date)
    : m_list(list), m_settings(settings), m_rows(std::move(rows)),
      m_countText(std::move(countText)), m_date(std::move(date)),
      m_codes(parseColumnCodes(settings.columns)) {
    m_rowCount = m_rows ? static_cast<int>(m_rows->size()) : list.count();
    m_shownNumberColumns = static_cast<int>(std::count(m_codes.begin(), m_codes.end(), 0));
    prepareHtmlCells();
}

const WordEntry* TableBuilder::rowEntry(int row, EntryStore::Cursor& entries) const {
    return row < 0 ? nullptr : &entries.at(entryIndex(row));
}

void TableBuilder::appendCellText(std::u16string& out, int row, const WordEntry* entry,
                                  int column) const {
    const int code = m_codes[column];
    if (!entry) {
        switch (code) {
        case kColumnNumber:
            out += loadString(strings::kTableNumberHeader);
            return;
        case kColumnWord1:
        case kColumnEmpty1:
            out += m_list.languageName(0);
            return;
        case kColumnWord2:
        case kColumnEmpty2:
            out += m_list.languageName(1);
            return;
        case kColumnNote:
        case kColumnEmptyNote:
            out += loadString(strings::kNoteHeader);
            return;
        }
        return;
    }
    switch (code) {
    case kColumnNumber:
        out += m_countText(row + 1);
        return;
    case kColumnWord1:
    case kColumnWord2: {
        const int lang = code - kColumnWord1;
        std::u16string stripped;
        std::u16string_view word = entry->word(lang);
        if (m_settings.deleteComments) {
            stripped = entry->wordWithoutComments(lang);
            word = stripped;
        }
        if (m_settings.doReplaceAsterisk) {
            appendReplaced(out, word, u" * ", m_settings.replaceAsterisk);
        } else {
            out += word;
        }
        return;
    }
    case kColumnNote:
        out += entry->note();
        return;
    case kColumnEmpty1:
    case kColumnEmpty2:
    case kColumnEmptyNote:
        return;
    }
}

std::u16string TableBuilder::cellText(int row, int column) const {
    std::u16string text;
    EntryStore::Cursor entries = m_list.cursor();
    appendCellText(text, row, rowEntry(row, entries), column);
    return text;
}

bool TableBuilder::wordCellFlagged(const WordEntry* entry, int code, bool flagged) const {
    if (!entry || (code != kColumnWord1 && code != kColumnWord2)) {
        return false;
    }
    return entry->isFlagged(code - kColumnWord1) == flagged;
}

bool TableBuilder::isBold(const WordEntry* entry, int code) const {
    switch (m_settings.makeBold) {
    case 0:
        return wordCellFlagged(entry, code, true);
    case 1:
        return wordCellFlagged(entry, code, false);
    case 2:
        return true;
    case 3:
    case 4:
    case 5:
        return code == m_settings.makeBold - 3;
    default:
        return false;
    }
}

bool TableBuilder::hasSpecialBackground(const WordEntry* entry, int code) const {
    if (!m_settings.specialDoChange) {
        return false;
    }
    switch (m_settings.specialChange) {
    case 0:
        return wordCellFlagged(entry, code, true);
    case 1:
        return wordCellFlagged(entry, code, false);
    case 2:
    case 3:
    case 4:
        return code == m_settings.specialChange - 2;
    default:
        return false;
    }
}

void TableBuilder::prepareHtmlCells() {
    m_emptyCell = loadString(strings::kTableEmptyCell);
    m_commentStart[0] = u"[";
    m_commentEnd[0] = u"]";
    m_commentEnd[1] = loadString(strings::kTableItalicEnd);
    m_commentEnd[2] = loadString(strings::kTableParenItalicEnd);
    // Brackets became the comment's start first and its end after, so an end mark
    // inside the start text changed too.
    m_commentStart[1] = loadString(strings::kTableItalicStart);
    m_commentStart[2] = loadString(strings::kTableParenItalicStart);
    for (int style = 1; style < 3; ++style) {
        replaceAll(m_commentStart[style], u"]", m_commentEnd[style]);
    }

    std::u16string width;
    if (m_settings.fullTableWidth && columnCount() > m_shownNumberColumns) {
        const int share = 100 / (columnCount() - m_shownNumberColumns);
        width = formatPattern(loadString(strings::kTableWidthAttribute), {decimal(share)});
    }
    const std::u16string background = formatPattern(loadString(strings::kTableBgColorAttribute),
                                                    {colorHex(m_settings.colorSpecial)});
    const std::u16string pattern = loadString(strings::kTableCellPattern);
    const std::u16string boldPattern = loadString(strings::kTableBoldPattern);
    // Each style is filled in the order a single cell always was, so every pattern a
    // language module gives comes out the same.
    for (int bold = 0; bold < 2; ++bold) {
        for (int special = 0; special < 2; ++special) {
            for (int wide = 0; wide < 2; ++wide) {
                std::u16string cell = pattern;
                replaceFirst(cell, u"$width", wide ? std::u16string_view(width) : u"");
                replaceFirst(cell, u"$bg", special ? std::u16string_view(background) : u"");
                if (bold) {
                    replaceFirst(cell, u"$s", boldPattern);
                }
                CellFrame& frame = m_cellFrames[bold][special][wide];
                const auto text = cell.find(u"$s");
                frame.showsText = text != std::u16string::npos;
                frame.before = cell.substr(0, text);
                if (frame.showsText) {
                    frame.after = cell.substr(text + 2);
                }
            }
        }
    }
}

void TableBuilder::appendShownText(std::u16string& out, std::u16string_view text,
                                   int commentStyle) const {
    const int style = commentStyle == 1 || commentStyle == 2 ? commentStyle : 0;
    for (const char16_t c : text) {
        if (c == u'[') {
            out += m_commentStart[style];
        } else if (c == u']') {
            out += m_commentEnd[style];
        } else if (const std::u16string_view entity = htmlEntityOf(c); !entity.empty()) {
            out += entity;
        } else {
            out += c;
        }
    }
}

void TableBuilder::appendHtmlCell(std::u16string& out, std::u16string& scratch, int row,
                                  const WordEntry* entry, int column) const {
    const int code = m_codes[column];
    const bool wide = m_settings.fullTableWidth && code != kColumnNumber;
    const CellFrame& frame =
        m_cellFrames[isBold(entry, code)][hasSpecialBackground(entry, code)][wide];
    out += frame.before;
    if (!frame.showsText) {
        return;
    }
    scratch.clear();
    appendCellText(scratch, row, entry, column);
    if (scratch.empty()) {
        out += m_emptyCell;
    } else {
        appendShownText(out, scratch, code == kColumnNumber ? 0 : m_settings.italicComments);
    }
    out += frame.after;
}

std::u16string TableBuilder::htmlCell(int row, int column) const {
    std::u16string cell;
    std::u16string scratch;
    EntryStore::Cursor entries = m_list.cursor();
    appendHtmlCell(cell, scratch, row, rowEntry(row, entries), column);
    return cell;
}

std::u16string TableBuilder::footer(bool html) const {
    if (m_date.empty()) {
        return {};
    }
    const std::u16string count = m_countText(m_rowCount);
    if (!html) {
        return formatPattern(loadString(strings::kTableFooter),
                             {count, m_list.author(), m_list.comments(), m_date});
    }
    std::u16string author;
    std::u16string comments;
    appendEscapedHtml(author, m_list.author());
    appendEscapedHtml(comments, m_list.comments());
    return formatPattern(loadString(strings::kTableFooter), {count, author, comments, m_date});
}

std::optional<std::u16string> TableBuilder::build(const std::atomic<bool>* keepRunning) const {
    return m_settings.htmlFormat ? buildHtml(keepRunning) : buildText(keepRunning);
}

std::optional<std::u16string> TableBuilder::buildText(const std::atomic<bool>* keepRunning) const {
    std::u16string out;
    out.reserve(outputEstimate(4));
    EntryStore::Cursor entries = m_list.cursor();
    for (int row = -1; row < m_rowCount; ++row) {
        if (stopped(keepRunning)) {
            return std::nullopt;
        }
        const WordEntry* entry = rowEntry(row, entries);
        for (int column = 0; column < columnCount(); ++column) {
            appendCellText(out, row, entry, column);
            out += column + 1 < columnCount() ? u"\t" : u"\r\n";
        }
    }
    out += footer(false);
    return out;
}

std::optional<std::u16string> TableBuilder::buildHtml(const std::atomic<bool>* keepRunning) const {
    const std::u16string fullWidth =
        m_settings.fullTableWidth
            ? formatPattern(loadString(strings::kTableWidthAttribute), {u"100"})
            : std::u16string();
    const std::u16string tableBg = m_settings.setTableBackground
                                       ? formatPattern(loadString(strings::kTableBgColorAttribute),
                                                       {colorHex(m_settings.colorTableBackground)})
                                       : std::u16string();
    const std::u16string rowStart = loadString(strings::kTableRowStart);
    const std::u16string rowEnd = loadString(strings::kTableRowEnd);

    std::u16string out;
    const CellFrame& plain = m_cellFrames[0][0][0];
    out.reserve(
        outputEstimate(rowStart.size() + rowEnd.size() +
                       std::size_t(columnCount()) * (plain.before.size() + plain.after.size())));
    out += formatPattern(loadString(strings::kTableDocumentStart),
                         {colorHex(m_settings.colorBackground), colorHex(m_settings.colorText),
                          decimal(m_settings.border), tableBg, fullWidth});
    if (m_settings.showTitle && !m_settings.title.empty()) {
        std::u16string title;
        appendEscapedHtml(title, m_settings.title);
        out += rowStart;
        out += formatPattern(loadString(strings::kTableTitleCell),
                             {decimal(columnCount()), fullWidth, title});
        out += rowEnd;
    }

    std::u16string scratch;
    EntryStore::Cursor entries = m_list.cursor();
    for (int row = -1; row < m_rowCount; ++row) {
        if (stopped(keepRunning)) {
            return std::nullopt;
        }
        out += rowStart;
        const WordEntry* entry = rowEntry(row, entries);
        for (int column = 0; column < columnCount(); ++column) {
            appendHtmlCell(out, scratch, row, entry, column);
        }
        out += rowEnd;
    }

    std::u16string end = footer(true);
    replaceAll(end, u"\r\n", loadString(strings::kTableLineBreak));
    out += formatPattern(loadString(strings::kTableDocumentEnd), {end});
    return out;
}

std::size_t TableBuilder::outputEstimate(std::size_t rowMarkup) const {
    // Each word cell is about as long as its word; a note column adds about as much
    // again. Beyond the estimate the output just grows.
    constexpr std::size_t kCellText = 16;
    return (std::size_t(m_rowCount) + 1) *
           (rowMarkup + std::size_t(columnCount()) * (kCellText + 2));
}

} // namespace lexicor
