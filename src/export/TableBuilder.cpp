#include "export/TableBuilder.h"

#include <algorithm>

#include "export/TableColumns.h"
#include "export/TableText.h"
#include "model/WordList.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {
namespace {

// Rows of HTML are gathered in a small buffer and handed to the big one in blocks.
constexpr int kRowBlock = 150;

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
}

std::u16string TableBuilder::cellText(int row, int column) const {
    const int code = m_codes[column];
    if (row < 0) {
        switch (code) {
        case kColumnNumber:
            return loadString(strings::kTableNumberHeader);
        case kColumnWord1:
        case kColumnEmpty1:
            return m_list.languageName(0);
        case kColumnWord2:
        case kColumnEmpty2:
            return m_list.languageName(1);
        case kColumnNote:
        case kColumnEmptyNote:
            return loadString(strings::kNoteHeader);
        }
        return {};
    }
    const int index = entryIndex(row);
    switch (code) {
    case kColumnNumber:
        return m_countText(row + 1);
    case kColumnWord1:
    case kColumnWord2: {
        const int lang = code - kColumnWord1;
        std::u16string word = m_settings.deleteComments ? m_list.wordWithoutComments(index, lang)
                                                        : std::u16string(m_list.word(index, lang));
        if (m_settings.doReplaceAsterisk) {
            replaceAll(word, u" * ", m_settings.replaceAsterisk);
        }
        return word;
    }
    case kColumnNote:
        return std::u16string(m_list.note(index));
    case kColumnEmpty1:
    case kColumnEmpty2:
    case kColumnEmptyNote:
        return {};
    }
    return {};
}

bool TableBuilder::wordCellFlagged(int row, int code, bool flagged) const {
    if (row < 0 || (code != kColumnWord1 && code != kColumnWord2)) {
        return false;
    }
    return m_list.isFlagged(code - kColumnWord1, entryIndex(row)) == flagged;
}

bool TableBuilder::isBold(int row, int code) const {
    switch (m_settings.makeBold) {
    case 0:
        return wordCellFlagged(row, code, true);
    case 1:
        return wordCellFlagged(row, code, false);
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

bool TableBuilder::hasSpecialBackground(int row, int code) const {
    if (!m_settings.specialDoChange) {
        return false;
    }
    switch (m_settings.specialChange) {
    case 0:
        return wordCellFlagged(row, code, true);
    case 1:
        return wordCellFlagged(row, code, false);
    case 2:
    case 3:
    case 4:
        return code == m_settings.specialChange - 2;
    default:
        return false;
    }
}

std::u16string TableBuilder::htmlCell(int row, int column) const {
    const int code = m_codes[column];
    const std::u16string text = cellText(row, column);
    const int commentStyle = code == kColumnNumber ? 0 : m_settings.italicComments;

    std::u16string shown;
    if (text.empty()) {
        shown = loadString(strings::kTableEmptyCell);
    } else {
        appendEscapedHtml(shown, text);
        if (commentStyle == 1) {
            replaceAll(shown, u"[", loadString(strings::kTableItalicStart));
            replaceAll(shown, u"]", loadString(strings::kTableItalicEnd));
        } else if (commentStyle == 2) {
            replaceAll(shown, u"[", loadString(strings::kTableParenItalicStart));
            replaceAll(shown, u"]", loadString(strings::kTableParenItalicEnd));
        }
    }

    std::u16string width;
    if (m_settings.fullTableWidth && code != kColumnNumber) {
        const int share = 100 / (columnCount() - m_shownNumberColumns);
        width = formatPattern(loadString(strings::kTableWidthAttribute), {decimal(share)});
    }
    std::u16string background;
    if (hasSpecialBackground(row, code)) {
        background = formatPattern(loadString(strings::kTableBgColorAttribute),
                                   {colorHex(m_settings.colorSpecial)});
    }

    std::u16string cell = loadString(strings::kTableCellPattern);
    replaceFirst(cell, u"$width", width);
    replaceFirst(cell, u"$bg", background);
    if (isBold(row, code)) {
        replaceFirst(cell, u"$s", loadString(strings::kTableBoldPattern));
    }
    replaceFirst(cell, u"$s", shown);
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
    out.reserve(std::size_t(m_rowCount) * (columnCount() * 100 + 4));
    for (int row = -1; row < m_rowCount; ++row) {
        if (stopped(keepRunning)) {
            return std::nullopt;
        }
        for (int column = 0; column < columnCount(); ++column) {
            out += cellText(row, column);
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
    out.reserve(std::size_t(m_rowCount) * (columnCount() * 100 + 110));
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

    std::u16string block;
    for (int row = -1; row < m_rowCount; ++row) {
        if (stopped(keepRunning)) {
            return std::nullopt;
        }
        if (row >= 0 && row % kRowBlock == 0) {
            out += block;
            block.clear();
        }
        block += rowStart;
        for (int column = 0; column < columnCount(); ++column) {
            block += htmlCell(row, column);
        }
        block += rowEnd;
    }
    out += block;

    std::u16string end = footer(true);
    replaceAll(end, u"\r\n", loadString(strings::kTableLineBreak));
    out += formatPattern(loadString(strings::kTableDocumentEnd), {end});
    return out;
}

} // namespace lexicor
