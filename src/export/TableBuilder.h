#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/WordList.h"
#include "quiz/QuizText.h"
#include "settings/AppSettings.h"

namespace lexicor {

class WordEntry;

// Turns a glossary, or some of its entries, into a table: tab-separated text for a
// word processor or a web page for printing. Row -1 is the header row; data row r
// shows entry r, or the r-th of the chosen entries.
//
// The builder reads the list and the settings it is given while it works, so both
// must stay unchanged meanwhile; it changes nothing itself and can run on a worker.
class TableBuilder {
public:
    // rows: the entries to show in order (ascending indices), or none for all.
    // date: the day to show in the footer, empty when it cannot be had (no footer).
    TableBuilder(const WordList& list, const TableSettings& settings,
                 std::optional<std::vector<int>> rows, CountText countText, std::u16string date);

    int rowCount() const { return m_rowCount; }
    const std::vector<int>& columnCodes() const { return m_codes; }
    int columnCount() const { return static_cast<int>(m_codes.size()); }

    // The plain text of one cell; row -1 is the header.
    std::u16string cellText(int row, int column) const;
    // One <td> element of the HTML output, with its line end.
    std::u16string htmlCell(int row, int column) const;

    // The whole output in the format the settings choose. Checks keepRunning before
    // every row; nothing (no output) when it was cleared.
    std::optional<std::u16string> build(const std::atomic<bool>* keepRunning = nullptr) const;
    std::optional<std::u16string> buildText(const std::atomic<bool>* keepRunning) const;
    std::optional<std::u16string> buildHtml(const std::atomic<bool>* keepRunning) const;

private:
    // A <td> element of one style (bold, special background, width) cut where its
    // text goes; without a "$s" the pattern shows no text.
    struct CellFrame {
        std::u16string before;
        std::u16string after;
        bool showsText = false;
    };

    int entryIndex(int row) const { return m_rows ? (*m_rows)[row] : row; }
    // The entry of a data row, looked up once for all its cells; none for the header.
    const WordEntry* rowEntry(int row, EntryStore::Cursor& entries) const;
    // The cells append to one output, so a table of a million rows does not pay an
    // allocation and a resource lookup per cell.
    void appendCellText(std::u16string& out, int row, const WordEntry* entry, int column) const;
    void appendHtmlCell(std::u16string& out, std::u16string& scratch, int row,
                        const WordEntry* entry, int column) const;
    void appendShownText(std::u16string& out, std::u16string_view text, int commentStyle) const;
    void prepareHtmlCells();
    // Characters to reserve for the whole output, given the markup of a row.
    std::size_t outputEstimate(std::size_t rowMarkup) const;
    std::u16string footer(bool html) const;
    bool isBold(const WordEntry* entry, int code) const;
    bool hasSpecialBackground(const WordEntry* entry, int code) const;
    // Whether the row's entry is flagged in the language of a word cell; false for
    // the header and for every other code.
    bool wordCellFlagged(const WordEntry* entry, int code, bool flagged) const;

    const WordList& m_list;
    const TableSettings& m_settings;
    std::optional<std::vector<int>> m_rows;
    CountText m_countText;
    std::u16string m_date;
    std::vector<int> m_codes;
    int m_rowCount = 0;
    int m_shownNumberColumns = 0;
    // Indexed by bold, special background and width.
    CellFrame m_cellFrames[2][2][2];
    std::u16string m_emptyCell;
    // What "[" and "]" become in each comment style.
    std::u16string m_commentStart[3];
    std::u16string m_commentEnd[3];
};

} // namespace lexicor
