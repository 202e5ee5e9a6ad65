#pragma once

#include <utility>
#include <vector>

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include "support/RowSelection.h"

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

    // Selection. The list owns its selected rows: Qt's selection model holds at most
    // the focused row, for screen readers, because its cost grows with the square of
    // the ranges and a find may select hundreds of thousands of them. The selection
    // mark is the focused row, -1 for none; Shift extends a selection from it.
    int selectionMark() const;
    void setSelectionMark(int row);
    bool isRowSelected(int row) const { return m_selection.contains(row); }
    // The selected rows as ascending, disjoint, inclusive ranges that never touch.
    const std::vector<std::pair<int, int>>& selectedRanges() const { return m_selection.ranges(); }
    int selectedRowCount() const { return m_selection.count(); }
    void clearRowSelection();
    // Replaces the selection by the given inclusive ranges, in one change.
    void selectRanges(const std::vector<std::pair<int, int>>& ranges);
    void selectAllRows();
    void selectAll() override { selectAllRows(); }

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
    // Qt's views never select anything here: every selecting key and click is the
    // list's own.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;

private:
    // How the rows from the anchor to the pointer or focus change the rows that were
    // selected when the gesture began.
    enum class Sweep { Select, Deselect };

    // Makes `selection` the list's selection: redraws and reports it when it differs.
    void changeSelection(RowSelection selection);
    // Begins a gesture at `row`: the selection becomes `base` with the sweep applied
    // to the row alone.
    void beginGesture(int row, RowSelection base, Sweep sweep);
    // The gesture now reaches from its anchor to `row`.
    void extendGesture(int row);
    void selectOnly(int row);
    void setFocusRow(int row);
    bool moveFocusByKey(QKeyEvent* event);
    void dragTo(QPoint pos);
    void autoScrollStep();
    // Qt's selection holds the focused row while it is selected, so that a screen
    // reader tells the user what the keys did.
    void mirrorFocusRow();

    void updateRowHeight();
    void placeEditor();
    void finishEdit(bool commit, EndKey key);
    QRect textRect(int row, int column) const;

    WordTableClient& m_client;
    WordTableModel* m_model;
    int m_currentColumn = -1;
    RowSelection m_selection;
    // The gesture that Shift and dragging extend.
    RowSelection m_gestureBase;
    Sweep m_sweep = Sweep::Select;
    int m_anchor = -1;
    // A left button press on the list, and whether it fell on a selected row without
    // a modifier: then the selection narrows to that row only on release, unless the
    // button drags to other rows first.
    bool m_pressed = false;
    bool m_pressNarrows = false;
    int m_pressRow = -1;
    int m_dragRow = -1;
    QPoint m_dragPos;
    QTimer m_autoScroll;
    int m_mirroredRow = -1;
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
