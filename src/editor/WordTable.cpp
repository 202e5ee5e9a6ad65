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
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const bool selected = opt.state & QStyle::State_Selected;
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
            painter->drawPixmap(
                target, editorImages::listImage(image, size, ratio, opt.palette,
                                                selected ? QIcon::Selected : QIcon::Normal));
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

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_selectingRanges)
            m_selectionKnown = false;
        m_client.listSelectionChanged();
    });
    // Rows coming and going move the selected rows without a selection change.
    const auto forget = [this] { m_selectionKnown = false; };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(m_model, &QAbstractItemModel::modelReset, this, forget);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, forget);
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
    const auto rows = selectedRanges();
    m_model->insertHeader(position, header);
    // Rows stay selected across all columns, the new one included.
    if (!rows.empty()) {
        const QSignalBlocker blocker(selectionModel());
        selectRanges(rows);
        viewport()->update();
    }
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
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::NoUpdate);
}

bool WordTable::isRowSelected(int row) const {
    const auto& ranges = selectedRanges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), std::pair(row, INT_MAX));
    return after != ranges.begin() && std::prev(after)->second >= row;
}

const std::vector<std::pair<int, int>>& WordTable::selectedRanges() const {
    if (m_selectionKnown)
        return m_selectedRows;
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    m_selectedRows.clear();
    m_selectedRowCount = 0;
    for (const auto& range : ranges) {
        if (!m_selectedRows.empty() && range.first <= m_selectedRows.back().second + 1)
            m_selectedRows.back().second = std::max(m_selectedRows.back().second, range.second);
        else
            m_selectedRows.push_back(range);
    }
    for (const auto& [first, last] : m_selectedRows)
        m_selectedRowCount += last - first + 1;
    m_selectionKnown = true;
    return m_selectedRows;
}

int WordTable::selectedRowCount() const {
    selectedRanges();
    return m_selectedRowCount;
}

void WordTable::clearRowSelection() {
    selectionModel()->clearSelection();
}

void WordTable::selectRanges(const std::vector<std::pair<int, int>>& ranges) {
    const int lastColumn = columnCount() - 1;
    const int lastRow = rowCount() - 1;
    QItemSelection selection;
    std::vector<std::pair<int, int>> rows;
    int count = 0;
    if (lastColumn >= 0) {
        for (auto [first, last] : ranges) {
            first = qMax(0, first);
            last = qMin(lastRow, last);
            if (first > last)
                continue;
            selection.append(
                QItemSelectionRange(m_model->index(first, 0), m_model->index(last, lastColumn)));
            rows.emplace_back(first, last);
            count += last - first + 1;
        }
    }
    m_selectedRows = std::move(rows);
    m_selectedRowCount = count;
    m_selectionKnown = true;
    // Qt compares the old selection with the new one range by range, each with each,
    // which takes minutes with many ranges on both sides; against an empty selection
    // it takes a pass. So a selection of several ranges is cleared first.
    if (selection.size() > 1 && selectedRanges().size() > 1) {
        const QSignalBlocker blocker(selectionModel());
        selectionModel()->clearSelection();
    }
    // The ranges are known already: the change need not ask Qt for them again.
    m_selectingRanges = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_selectingRanges = false;
    // The rows that the quiet clearing deselected are drawn anew too.
    viewport()->update();
}

void WordTable::selectAllRows() {
    selectRanges({{0, rowCount() - 1}});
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
        case Qt::Key_Backtab:
            finishEdit(true, EndKey::Tab);
            return true;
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
        if (m_commitOnFocusLoss)
            finishEdit(true, EndKey::None);
        else
            m_client.editorLostFocus(
                reason == Qt::ActiveWindowFocusReason ? nullptr : QApplication::focusWidget());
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
    QTableView::keyPressEvent(event);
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
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
    ensureRowVisible(row);
}

void WordTable::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    const bool onImage = imageRect(index.row(), index.column()).contains(pos);
    m_client.cellClicked(index.row(), index.column(), onImage);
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
    if (index.row() != selectionMark() || !isRowSelected(index.row()))
        selectionModel()->setCurrentIndex(m_model->index(index.row(), 0),
                                          QItemSelectionModel::ClearAndSelect |
                                              QItemSelectionModel::Rows);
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
