#include "editor/WordTable.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "editor/EditorImages.h"
#include "editor/WordTableClient.h"
#include "editor/WordTableModel.h"
#include "support/TypeAhead.h"

namespace lexicor {
namespace {

// Space between a cell's edge, its image and its text.
constexpr int kMargin = 4;

QColor blend(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t,
                            a.greenF() * (1 - t) + b.greenF() * t,
                            a.blueF() * (1 - t) + b.blueF() * t);
}

// Draws a cell from what the model answers: the fixed look, the image, the text and
// the current cell of the selected rows. It never measures contents, so the list
// costs the same for any number of rows.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(WordTable& list) : QStyledItemDelegate(&list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        opt.state &= ~QStyle::State_HasFocus;
        // The list's own selection, not Qt's, which holds the focused row at most.
        const bool selected = m_list.isRowSelected(index.row());
        opt.state.setFlag(QStyle::State_Selected, selected);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const bool fixed = index.data(WordTableModel::FixedRole).toBool();
        const bool current = selected && index.column() == m_list.currentColumn() && !fixed;
        const QPalette::ColorGroup group =
            (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const QColor highlight = opt.palette.color(group, QPalette::Highlight);

        QColor textColour;
        if (fixed) {
            painter->fillRect(opt.rect, opt.palette.color(group, QPalette::Button));
            if (selected)
                painter->fillRect(
                    opt.rect, blend(opt.palette.color(group, QPalette::Button), highlight, 0.35));
            painter->setPen(opt.palette.color(group, QPalette::Mid));
            painter->drawLine(opt.rect.topRight(), opt.rect.bottomRight());
            textColour = opt.palette.color(group, QPalette::ButtonText);
        } else if (current) {
            // The cell that column commands act on stands out within the selection.
            const QColor base = opt.palette.color(group, QPalette::Base);
            painter->fillRect(opt.rect, blend(base, highlight, 0.22));
            painter->setPen(QPen(highlight, 1));
            painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
            textColour = opt.palette.color(group, QPalette::Text);
        } else {
            opt.text.clear();
            opt.features &= ~QStyleOptionViewItem::HasDisplay;
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
            // The hot row points at an entry while a question about it is open.
            if (index.row() == m_list.hotRow() && !selected) {
                const QColor base = opt.palette.color(group, QPalette::Base);
                painter->fillRect(opt.rect, blend(base, highlight, 0.3));
            }
            textColour =
                opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        }

        QRect textArea = opt.rect.adjusted(kMargin, 0, -kMargin, 0);
        const int image = index.data(WordTableModel::ImageRole).toInt();
        if (image >= 0) {
            const int size = m_list.imageSize();
            const QRect target(opt.rect.left() + kMargin,
                               opt.rect.top() + (opt.rect.height() - size) / 2, size, size);
            const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
            // The current cell keeps a light ground, where the selected look made an
            // unset flag look set.
            const QIcon::Mode mode = selected && !current ? QIcon::Selected : QIcon::Normal;
            painter->drawPixmap(target,
                                editorImages::listImage(image, size, ratio, opt.palette, mode));
            textArea.setLeft(target.right() + 1 + kMargin);
        }

        const auto alignment =
            index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() | Qt::TextSingleLine;
        // A centred text is the new-entry row's invitation, not a glossary word.
        if ((alignment & Qt::AlignHCenter) && !selected && !fixed)
            textColour = opt.palette.color(group, QPalette::PlaceholderText);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty() && textArea.width() > 0) {
            painter->setFont(opt.font);
            painter->setPen(textColour);
            const QString shown =
                opt.fontMetrics.elidedText(text, Qt::ElideRight, textArea.width());
            painter->drawText(textArea, int(alignment), shown);
        }
        // A focused row outside the selection (Ctrl moved the focus) is framed, so
        // the user sees which row Ctrl+Space takes.
        if (!selected && !fixed && index.row() == m_list.selectionMark() &&
            index.column() == m_list.currentColumn() && m_list.hasFocus()) {
            painter->setPen(QPen(highlight, 1, Qt::DotLine));
            painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {64, m_list.verticalHeader()->defaultSectionSize()};
    }

private:
    WordTable& m_list;
};

} // namespace

WordTable::WordTable(WordTableClient& client, QWidget* parent)
    : QTableView(parent), m_client(client), m_model(new WordTableModel(client, this)),
      m_typeAhead(new TypeAhead(this)) {
    setModel(m_model);
    setItemDelegate(new CellDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Every row has the same height and no row is ever measured: this is what keeps a
    // million rows as quick as ten.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    updateRowHeight();

    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { m_client.columnClicked(column); });
    connect(header, &QHeaderView::sectionResized, this, [this] { placeEditor(); });

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        mirrorFocusRow();
        // The focus mark spans the current column, which Qt's update does not know.
        viewport()->update();
    });
    // Rows coming and going move the selected rows; those removed are deselected.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                m_selection.insertRows(first, last);
                m_gestureBase.insertRows(first, last);
                if (m_anchor >= first)
                    m_anchor += last - first + 1;
            });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                m_gestureBase.removeRows(first, last);
                m_anchor =
                    m_anchor > last ? m_anchor - (last - first + 1) : qMin(m_anchor, first - 1);
                m_mirroredRow = -1;
                RowSelection rest = m_selection;
                rest.removeRows(first, last);
                changeSelection(std::move(rest));
            });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_gestureBase.clear();
        m_anchor = -1;
        m_mirroredRow = -1;
        changeSelection({});
    });
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this] {
        // Qt's range of the focused row ends at the old last column.
        m_mirroredRow = -1;
        mirrorFocusRow();
    });

    // Dragging a selection past the top or bottom of the list scrolls it.
    m_autoScroll.setInterval(50);
    connect(&m_autoScroll, &QTimer::timeout, this, [this] { autoScrollStep(); });
}

WordTable::~WordTable() {
    if (m_editor)
        m_editor->removeEventFilter(this);
}

int WordTable::rowCount() const {
    return m_model->rowCount();
}

void WordTable::setRowCount(int count) {
    m_model->setRows(count);
}

void WordTable::redrawRows(int first, int last) {
    if (first == -1 && last == -1) {
        viewport()->update();
        return;
    }
    m_model->rowsChanged(first, last < 0 ? first : last);
}

int WordTable::topIndex() const {
    return qMax(0, rowAt(0));
}

int WordTable::countPerPage() const {
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? viewport()->height() / height : 0;
}

void WordTable::ensureRowVisible(int row) {
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    const int horizontal = horizontalScrollBar()->value();
    // Rows just added are laid out later; until then the scroll range is the old
    // one and the row would end up out of view or only partly shown.
    executeDelayedItemsLayout();
    updateGeometries();
    scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
    horizontalScrollBar()->setValue(horizontal);
}

int WordTable::columnCount() const {
    return m_model->columnCount();
}

void WordTable::insertColumn(int position, const QString& header) {
    m_model->insertHeader(position, header);
}

void WordTable::deleteColumn(int position) {
    if (isEditing() && m_editColumn == position)
        endEdit(false);
    m_model->removeHeader(position);
    if (m_currentColumn >= columnCount())
        m_currentColumn = columnCount() - 1;
}

void WordTable::setColumnHeader(int column, const QString& text) {
    m_model->setHeaderText(column, text);
}

QString WordTable::columnHeader(int column) const {
    return m_model->headerText(column);
}

int WordTable::contentsWidth(int column, const QString& text) const {
    const int cell = fontMetrics().horizontalAdvance(text) + 3 * kMargin;
    const int headerMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const int header = horizontalHeader()->fontMetrics().horizontalAdvance(columnHeader(column)) +
                       2 * headerMargin + 2 * kMargin;
    return qMax(cell, header);
}

bool WordTable::setCurrentColumn(int column) {
    if (column == m_currentColumn)
        return true;
    if (column < 0 || column >= columnCount())
        return false;
    if (!m_client.currentColumnChanging(column))
        return false;
    m_currentColumn = column;
    viewport()->update();
    return true;
}

int WordTable::selectionMark() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void WordTable::setSelectionMark(int row) {
    if (row < 0 || row >= rowCount() || columnCount() == 0) {
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    m_anchor = row;
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
}

void WordTable::clearRowSelection() {
    m_gestureBase.clear();
    changeSelection({});
}

void WordTable::selectRanges(const std::vector<std::pair<int, int>>& ranges) {
    const int lastRow = columnCount() > 0 ? rowCount() - 1 : -1;
    std::vector<std::pair<int, int>> rows;
    rows.reserve(ranges.size());
    for (const auto& [first, last] : ranges) {
        if (qMax(0, first) <= qMin(lastRow, last))
            rows.emplace_back(qMax(0, first), qMin(lastRow, last));
    }
    RowSelection selection;
    selection.assign(std::move(rows));
    // As after a click, Shift then extends from the selection mark afresh.
    m_gestureBase.clear();
    m_sweep = Sweep::Select;
    changeSelection(std::move(selection));
}

void WordTable::selectAllRows() {
    selectRanges({{0, rowCount() - 1}});
}

void WordTable::changeSelection(RowSelection selection) {
    if (selection == m_selection)
        return;
    m_selection = std::move(selection);
    // A repaint of the visible rows costs the same for any selection; working out
    // which rows changed would cost more.
    viewport()->update();
    mirrorFocusRow();
    m_client.listSelectionChanged();
}

void WordTable::beginGesture(int row, RowSelection base, Sweep sweep) {
    m_gestureBase = std::move(base);
    m_sweep = sweep;
    m_anchor = row;
    extendGesture(row);
}

void WordTable::extendGesture(int row) {
    if (m_anchor < 0 || m_anchor >= rowCount())
        m_anchor = qMax(0, selectionMark());
    RowSelection selection = m_gestureBase;
    const int first = qMin(m_anchor, row);
    const int last = qMax(m_anchor, row);
    switch (m_sweep) {
    case Sweep::Select:
        selection.select(first, last);
        break;
    case Sweep::Deselect:
        selection.deselect(first, last);
        break;
    }
    changeSelection(std::move(selection));
}

void WordTable::selectOnly(int row) {
    beginGesture(row, {}, Sweep::Select);
}

void WordTable::setFocusRow(int row) {
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
}

void WordTable::mirrorFocusRow() {
    const int mark = selectionMark();
    const int row = mark >= 0 && isRowSelected(mark) ? mark : -1;
    if (row == m_mirroredRow && (row >= 0) == selectionModel()->hasSelection())
        return;
    m_mirroredRow = row;
    if (row < 0)
        selectionModel()->clearSelection();
    else
        selectionModel()->select(m_model->index(row, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QItemSelectionModel::SelectionFlags WordTable::selectionCommand(const QModelIndex&,
                                                                const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

void WordTable::setHotRow(int row) {
    if (row == m_hotRow)
        return;
    m_hotRow = row;
    viewport()->update();
}

int WordTable::imageSize() const {
    return qMax(16, fontMetrics().height() - 1);
}

QRect WordTable::imageRect(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const QModelIndex index = m_model->index(row, column);
    if (index.data(WordTableModel::ImageRole).toInt() < 0)
        return {};
    const QRect cell = visualRect(index);
    const int size = imageSize();
    return {cell.left() + kMargin, cell.top() + (cell.height() - size) / 2, size, size};
}

QRect WordTable::textRect(int row, int column) const {
    QRect cell = visualRect(m_model->index(row, column));
    const QRect image = imageRect(row, column);
    if (!image.isEmpty())
        cell.setLeft(image.right() + 1 + kMargin / 2);
    return cell;
}

void WordTable::updateRowHeight() {
    const int height = qMax(fontMetrics().height() + 6, imageSize() + 4);
    verticalHeader()->setMinimumSectionSize(qMin(height, 8));
    verticalHeader()->setDefaultSectionSize(height);
}

bool WordTable::beginEdit(int row, int column, QChar initialKey) {
    if (isEditing())
        finishEdit(true, EndKey::None);
    // Ending the old edit may itself have begun the next one.
    if (isEditing())
        return false;
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    const QModelIndex index = m_model->index(row, column);
    if (!index.data(WordTableModel::EditableRole).toBool())
        return false;
    ensureRowVisible(row);
    scrollTo(index);

    QString text = index.data(Qt::DisplayRole).toString();
    m_client.beginLabelEdit(row, column, text);
    if (!initialKey.isNull())
        text = QString(initialKey);

    auto* editor = new QLineEdit(viewport());
    editor->setFrame(true);
    editor->setAutoFillBackground(true);
    editor->setText(text);
    if (initialKey.isNull())
        editor->selectAll();
    else
        editor->end(false);
    m_editor = editor;
    m_editRow = row;
    m_editColumn = column;
    editor->installEventFilter(this);
    placeEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void WordTable::endEdit(bool commit) {
    finishEdit(commit, EndKey::None);
}

void WordTable::finishEdit(bool commit, EndKey key) {
    if (!m_editor)
        return;
    QLineEdit* editor = m_editor;
    const int row = m_editRow;
    const int column = m_editColumn;
    const QString text = editor->text();
    const bool hadFocus = editor->hasFocus();
    m_editor = nullptr;
    m_editRow = m_editColumn = -1;
    m_lastEndKey = key;
    editor->removeEventFilter(this);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    editor->deleteLater();
    m_client.endLabelEdit(row, column, commit ? std::optional<QString>(text) : std::nullopt);
}

void WordTable::placeEditor() {
    if (!m_editor)
        return;
    if (m_editRow >= rowCount() || m_editColumn >= columnCount()) {
        m_editor->hide();
        return;
    }
    m_editor->setGeometry(textRect(m_editRow, m_editColumn));
}

void WordTable::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    placeEditor();
}

void WordTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}

bool WordTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor)
        return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            finishEdit(true, EndKey::Enter);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // On to the neighbouring cell, as in a grid: left on the one just written,
            // the next letters typed would replace it. Past the last column Tab starts
            // over at the first that takes text, where a new entry begins.
            const bool forward = key->key() == Qt::Key_Tab;
            int next = m_editColumn + (forward ? 1 : -1);
            finishEdit(true, EndKey::Tab);
            if (forward && next >= columnCount())
                next = 0;
            if (next >= 0 && !setCurrentColumn(next) && forward)
                setCurrentColumn(next + 1);
            return true;
        }
        case Qt::Key_Escape:
            finishEdit(false, EndKey::None);
            return true;
        default:
            return false;
        }
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A popup (a menu, a completer) takes the focus only for a moment.
        if (reason == Qt::PopupFocusReason)
            return false;
        if (m_commitOnFocusLoss) {
            finishEdit(true, EndKey::None);
        } else {
            // Another of our windows being activated (the special characters) has
            // its focus widget set already, or at least is the active window.
            QWidget* next = QApplication::focusWidget();
            m_client.editorLostFocus(next ? next : QApplication::activeWindow());
        }
        return false;
    }
    default:
        return false;
    }
}

void WordTable::keyPressEvent(QKeyEvent* event) {
    if (m_client.listKeyPressed(event)) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (modifiers == Qt::NoModifier) {
            const int step = event->key() == Qt::Key_Left ? -1 : 1;
            // A refused column (the number column) is stepped over no further.
            const int target = m_currentColumn + step;
            if (target >= 0 && target < columnCount())
                setCurrentColumn(target);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterBeginsEdit && modifiers == Qt::NoModifier &&
            beginEdit(selectionMark(), m_currentColumn)) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_F2:
        if (m_f2BeginsEdit && modifiers == Qt::NoModifier &&
            beginEdit(selectionMark(), m_currentColumn)) {
            event->accept();
            return;
        }
        event->ignore();
        return;
    default:
        break;
    }
    if (m_quickEdit && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QString text = event->text();
        if (text.size() == 1 && text[0].isPrint() && text[0] != QLatin1Char(' ') &&
            beginEdit(selectionMark(), m_currentColumn, text[0])) {
            event->accept();
            return;
        }
    }
    if (moveFocusByKey(event)) {
        event->accept();
        return;
    }
    const int mark = selectionMark();
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) && mark >= 0) {
        // Space adds the focused row, Ctrl+Space toggles it; Space also reaches the
        // type-ahead below.
        const bool toggle = event->key() == Qt::Key_Select || (modifiers & Qt::ControlModifier);
        beginGesture(mark, m_selection,
                     toggle && isRowSelected(mark) ? Sweep::Deselect : Sweep::Select);
    }
    QTableView::keyPressEvent(event);
}

bool WordTable::moveFocusByKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    Qt::KeyboardModifiers moveModifiers = modifiers;
    CursorAction action;
    switch (event->key()) {
    case Qt::Key_Up:
        action = MoveUp;
        break;
    case Qt::Key_Down:
        action = MoveDown;
        break;
    case Qt::Key_PageUp:
        action = MovePageUp;
        break;
    case Qt::Key_PageDown:
        action = MovePageDown;
        break;
    // Home and End go to the first and last row, as in a list, not along the row.
    case Qt::Key_Home:
        action = MoveHome;
        moveModifiers |= Qt::ControlModifier;
        break;
    case Qt::Key_End:
        action = MoveEnd;
        moveModifiers |= Qt::ControlModifier;
        break;
    default:
        return false;
    }
    QModelIndex target = moveCursor(action, moveModifiers);
    if (!target.isValid())
        return true;
    // Qt's Ctrl+End is the last cell of the last row; the column stays, or the list
    // would scroll sideways and cut off the numbers.
    if (currentIndex().isValid() && target.column() != currentIndex().column())
        target = m_model->index(target.row(), currentIndex().column());
    if (target == currentIndex()) {
        // After Ctrl moved the focus alone, a plain key that cannot move it further
        // still selects the row it is on, as the user sees the key do something.
        if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) &&
            !isRowSelected(target.row()))
            selectOnly(target.row());
        return true;
    }
    const int mark = selectionMark();
    if ((modifiers & Qt::ShiftModifier) && (m_anchor < 0 || m_anchor >= rowCount()))
        m_anchor = mark;
    // Moving the focus scrolls it into view.
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    if (modifiers & Qt::ShiftModifier) {
        m_sweep = Sweep::Select;
        extendGesture(target.row());
    } else if (!(modifiers & Qt::ControlModifier)) {
        // Ctrl moves the focus alone, for Ctrl+Space.
        selectOnly(target.row());
    }
    return true;
}

void WordTable::keyboardSearch(const QString& search) {
    if (search.isEmpty() || rowCount() == 0)
        return;
    // A new search starts after the focused row, so typing one letter again moves on
    // to the next word with that letter; a longer search may stay on the same row.
    const bool fresh = m_typeAhead->add(search);
    const int mark = selectionMark();
    int start = mark < 0 ? 0 : (fresh ? mark + 1 : mark);
    if (start >= rowCount())
        start = 0;
    const int row = m_client.findItem(m_typeAhead->text(), start);
    if (row < 0 || row >= rowCount() || columnCount() == 0)
        return;
    setFocusRow(row);
    selectOnly(row);
    ensureRowVisible(row);
}

void WordTable::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const int row = index.isValid() ? index.row() : -1;
    const bool wasSelected = row >= 0 && isRowSelected(row);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    if (m_anchor < 0 || m_anchor >= rowCount())
        m_anchor = selectionMark();
    // Qt's press moves the focus to the cell and selects nothing.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        // A right click keeps a selection it falls in, so the menu acts on all of it.
        if (row >= 0 && !shift && !control && !wasSelected)
            selectOnly(row);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (row < 0) {
        if (!shift && !control)
            clearRowSelection();
        return;
    }
    m_pressed = true;
    m_pressRow = m_dragRow = row;
    m_pressNarrows = false;
    if (shift) {
        m_sweep = Sweep::Select;
        extendGesture(row);
    } else if (control) {
        beginGesture(row, m_selection, wasSelected ? Sweep::Deselect : Sweep::Select);
    } else if (wasSelected) {
        // The selection may still be dragged over, as the button is held.
        m_gestureBase.clear();
        m_sweep = Sweep::Select;
        m_anchor = row;
        m_pressNarrows = true;
    } else {
        selectOnly(row);
    }
    const bool onImage = imageRect(row, index.column()).contains(pos);
    m_client.cellClicked(row, index.column(), onImage);
}

void WordTable::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    m_dragPos = event->position().toPoint();
    dragTo(m_dragPos);
    const int margin = verticalHeader()->defaultSectionSize() / 2;
    const bool nearEdge = m_dragPos.y() < margin || m_dragPos.y() >= viewport()->height() - margin;
    if (nearEdge && !m_autoScroll.isActive())
        m_autoScroll.start();
    else if (!nearEdge)
        m_autoScroll.stop();
}

void WordTable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        m_autoScroll.stop();
        if (m_pressNarrows)
            selectOnly(m_pressRow);
        m_pressNarrows = false;
    }
    QTableView::mouseReleaseEvent(event);
}

void WordTable::dragTo(QPoint pos) {
    if (rowCount() == 0)
        return;
    const int y = qBound(0, pos.y(), qMax(0, viewport()->height() - 1));
    int row = rowAt(y);
    if (row < 0)
        row = rowCount() - 1;
    // Each move within a row would otherwise copy the whole selection anew.
    if (row == m_dragRow)
        return;
    m_dragRow = row;
    m_pressNarrows = false;
    if (row != selectionMark())
        setFocusRow(row);
    extendGesture(row);
}

void WordTable::autoScrollStep() {
    if (!m_pressed || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        m_autoScroll.stop();
        return;
    }
    // Further past the edge scrolls faster.
    const int height = qMax(1, verticalHeader()->defaultSectionSize());
    QScrollBar* bar = verticalScrollBar();
    const int y = m_dragPos.y();
    if (y < height / 2)
        bar->setValue(bar->value() - 1 - qMax(0, -y) / height);
    else
        bar->setValue(bar->value() + 1 + qMax(0, y - viewport()->height()) / height);
    dragTo(m_dragPos);
}

void WordTable::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // The second press of a double click arrives as this event alone; the row it hit
    // is the one acted on.
    if (index.row() != selectionMark() || !isRowSelected(index.row())) {
        setFocusRow(index.row());
        selectOnly(index.row());
    }
    m_client.cellDoubleClicked(index.row(), index.column(), event->modifiers());
}

void WordTable::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        m_client.contextMenuKey();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        m_client.cellRightClicked(index.row(), index.column(), event->globalPos());
}

bool WordTable::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    // Only a text that the cell cuts short gets a tooltip.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect area = textRect(index.row(), index.column()).adjusted(kMargin, 0, -kMargin, 0);
        if (fontMetrics().horizontalAdvance(text) > area.width()) {
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace lexicor
