#pragma once

#include <optional>

#include <QPoint>
#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

namespace lexicor {

// What a WordTable asks of its owner. The control keeps no cell contents: it
// asks for every text and image when it draws, and reports what the user does.
class WordTableClient {
public:
    virtual ~WordTableClient() = default;

    // Cell contents; rows and columns may lie outside what the owner holds and then
    // get no text.
    virtual QString cellText(int row, int column) const = 0;
    // An image index of editorImages, or -1 for none.
    virtual int cellImage(int row, int column) const = 0;
    virtual bool cellTextCentred(int row, int column) const = 0;
    // A fixed cell is drawn like a header and never edited.
    virtual bool isFixedCell(int row, int column) const = 0;
    virtual bool isCellEditable(int row, int column) const = 0;

    // Asked before the current column changes; false keeps the old one.
    virtual bool currentColumnChanging(int newColumn) = 0;
    // An in-place edit begins with `text`, which the owner may replace.
    virtual void beginLabelEdit(int row, int column, QString& text) = 0;
    // An in-place edit ended: the new text, or none when it was cancelled.
    virtual void endLabelEdit(int row, int column, const std::optional<QString>& text) = 0;
    // The in-place editor lost the keyboard focus to `newFocus` (null: to another
    // application), and the control does not commit by itself.
    virtual void editorLostFocus(QWidget* newFocus) = 0;

    virtual void cellClicked(int row, int column, bool onImage) = 0;
    virtual void cellDoubleClicked(int row, int column, Qt::KeyboardModifiers modifiers) = 0;
    virtual void cellRightClicked(int row, int column, const QPoint& globalPos) = 0;
    // The context-menu key was pressed on the list.
    virtual void contextMenuKey() = 0;
    // A key reached the list; true when the owner handled it.
    virtual bool listKeyPressed(QKeyEvent* event) = 0;
    virtual void columnClicked(int column) = 0;
    virtual void listSelectionChanged() = 0;
    // Type-ahead: the row whose text begins with `text`, searching from startRow; -1
    // when there is none.
    virtual int findItem(const QString& text, int startRow) = 0;
};

} // namespace lexicor
