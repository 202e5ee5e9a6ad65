#include "editor/FindResultModel.h"

#include "model/WordListHistory.h"
#include "platform/QtText.h"

namespace lexicor {

FindResultModel::FindResultModel(const WordListHistory& history, QObject* parent)
    : QAbstractTableModel(parent), m_history(history), m_headers(3) {}

void FindResultModel::setResultEntries(std::vector<int> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void FindResultModel::setHeaders(const QStringList& headers) {
    m_headers = headers;
    while (m_headers.size() < 3)
        m_headers.append(QString());
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 2);
}

int FindResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int FindResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant FindResultModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The glossary may have shrunk since the search; such a row stays empty.
    const int entry = m_entries[static_cast<std::size_t>(index.row())];
    if (entry < 0 || entry >= m_history.current().count())
        return QString();
    return toQString(m_history.current().entry(entry).text(index.column()));
}

QVariant FindResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2)
        return {};
    return m_headers[section];
}

} // namespace lexicor
