#include "editor/WordTableModel.h"

#include "editor/WordTableClient.h"

namespace lexicor {

WordTableModel::WordTableModel(WordTableClient& client, QObject* parent)
    : QAbstractTableModel(parent), m_client(client) {}

int WordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int WordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headers.size());
}

QVariant WordTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return m_client.cellText(row, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_client.cellTextCentred(row, column)
                                       ? Qt::Alignment(Qt::AlignCenter)
                                       : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case ImageRole:
        return m_client.cellImage(row, column);
    case FixedRole:
        return m_client.isFixedCell(row, column);
    case EditableRole:
        return m_client.isCellEditable(row, column);
    default:
        return {};
    }
}

QVariant WordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size())
        return m_headers[section];
    return {};
}

Qt::ItemFlags WordTableModel::flags(const QModelIndex& index) const {
    // Editing is the control's own in-place editor, never Qt's delegate editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void WordTableModel::setRows(int count) {
    count = qMax(0, count);
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        m_rows = count;
        endInsertRows();
    } else if (count < m_rows) {
        beginRemoveRows({}, count, m_rows - 1);
        m_rows = count;
        endRemoveRows();
    }
}

void WordTableModel::insertHeader(int position, const QString& text) {
    position = qBound(0, position, static_cast<int>(m_headers.size()));
    beginInsertColumns({}, position, position);
    m_headers.insert(position, text);
    endInsertColumns();
}

void WordTableModel::removeHeader(int position) {
    if (position < 0 || position >= m_headers.size())
        return;
    beginRemoveColumns({}, position, position);
    m_headers.removeAt(position);
    endRemoveColumns();
}

void WordTableModel::setHeaderText(int column, const QString& text) {
    if (column < 0 || column >= m_headers.size() || m_headers[column] == text)
        return;
    m_headers[column] = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QString WordTableModel::headerText(int column) const {
    return column >= 0 && column < m_headers.size() ? m_headers[column] : QString();
}

void WordTableModel::rowsChanged(int first, int last) {
    if (m_rows == 0 || m_headers.isEmpty())
        return;
    first = qBound(0, first, m_rows - 1);
    last = qBound(0, last, m_rows - 1);
    if (first > last)
        return;
    Q_EMIT dataChanged(index(first, 0), index(last, static_cast<int>(m_headers.size()) - 1));
}

} // namespace lexicor
