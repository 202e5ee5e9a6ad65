#pragma once

#include <utility>
#include <vector>

#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace lexicor {

class WordTableClient;
class WordTableModel;
class TypeAhead;

// A report list with virtual rows, a current column, per-cell images and in-place
// editing of one cell. It holds only a row count and the column headers and asks
// its client for every cell when it draws.
class WordTable : public QTableView {
    Q_OBJECT

public:
    // The key that ended the last in-place edit.
    enum class EndKey { None, Enter, Tab };

    explicit WordTable(WordTableClient& client, QWidget* parent = nullptr);
    ~WordTable() override;

    WordTableModel& cellModel() const { return *m_model; }

    // Rows.
    int rowCount() const;
    void setRowCount(int count);
    // Asks the rows first..last again; with first = last = -1 the visible rows.
    void redrawRows(int first, int last);
    int topIndex() const;
    int countPerPage() const;
    // Scrolls so that the row is at least partly visible.
    void ensureRowVisible(int row);

    // Columns.
    int columnCount() const;
    void insertColumn(int position, const QString& header);
    void deleteColumn(int position);
    void setColumnHeader(int column, const QString& text);
    QString columnHeader(int column) const;
    // The width that shows `text` whole in a cell of the column, and at least its
    // header.
    int contentsWidth(int column, const QString& text) const;

    // The current column; changing it asks the client first. -1 until set.
    int currentColumn() const { return m_currentColumn; }
    bool setCurrentColumn(int column);

    // Selection. The selection mark is the focused row, -1 for none.
    int selectionMark() const;
    void setSelectionMark(int row);
    bool isRowSelected(int row) const;
    // The selected rows as ascending, disjoint, inclusive ranges. Kept from one change
    // of the selection to the next: Qt's own answer is a copy of every range, which
    // costs too much for a selection of many thousand ranges asked for per row.
    const std::vector<std::pair<int, int>>& selectedRanges() const;
    int selectedRowCount() const;
    void clearRowSelection();
    // Replaces the selection by the given ascending inclusive ranges, in one change.
    void selectRanges(const std::vector<std::pair<int, int>>& ranges);
    void selectAllRows();

    // In-place editing. beginEdit starts the editor on an editable cell, with
    // `initialKey` as its text when given.
    bool beginEdit(int row, int column, QChar initialKey = {});
    void endEdit(bool commit);
    bool isEditing() const { return m_editor != nullptr; }
    QLineEdit* editor() const { return m_editor; }
    int editRow() const { return m_editRow; }
    int editColumn() const { return m_editColumn; }
    EndKey lastEndKey() const { return m_lastEndKey; }

    // Switches.
    void setQuickEdit(bool on) { m_quickEdit = on; }
    bool quickEdit() const { return m_quickEdit; }
    void setEnterBeginsEdit(bool on) { m_enterBeginsEdit = on; }
    void setF2BeginsEdit(bool on) { m_f2BeginsEdit = on; }
    void setCommitOnFocusLoss(bool on) { m_commitOnFocusLoss = on; }
    void setHeaderRightClickNotify(bool on) { m_headerRightClick = on; }

    // Where a cell's image is drawn, in viewport coordinates; empty when the cell
    // has no image.
    QRect imageRect(int row, int column) const;
    int imageSize() const;

    // The hot row is drawn as if the mouse were on it, to point at one row while a
    // question about it is asked; -1 for none.
    void setHotRow(int row);
    int hotRow() const { return m_hotRow; }

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    void updateRowHeight();
    void placeEditor();
    void finishEdit(bool commit, EndKey key);
    QRect textRect(int row, int column) const;

    WordTableClient& m_client;
    WordTableModel* m_model;
    int m_currentColumn = -1;
    // The selected rows as selectedRanges() gives them, while m_selectionKnown.
    mutable std::vector<std::pair<int, int>> m_selectedRows;
    mutable int m_selectedRowCount = 0;
    mutable bool m_selectionKnown = false;
    bool m_selectingRanges = false;
    int m_hotRow = -1;

    QPointer<QLineEdit> m_editor;
    int m_editRow = -1;
    int m_editColumn = -1;
    EndKey m_lastEndKey = EndKey::None;

    bool m_quickEdit = false;
    bool m_enterBeginsEdit = true;
    bool m_f2BeginsEdit = true;
    bool m_commitOnFocusLoss = true;
    bool m_headerRightClick = false;

    TypeAhead* m_typeAhead;
};

} // namespace lexicor
