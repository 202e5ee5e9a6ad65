#include "tools/TablePreviewModel.h"

#include "platform/QtText.h"

namespace lexicor {

void TablePreviewModel::reset(std::unique_ptr<TableBuilder> builder) {
    beginResetModel();
    m_builder = std::move(builder);
    endResetModel();
}

int TablePreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_builder ? 0 : m_builder->rowCount();
}

int TablePreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_builder ? 0 : m_builder->columnCount();
}

QVariant TablePreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return {};
    }
    return toQString(m_builder->cellText(index.row(), index.column()));
}

QVariant TablePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !m_builder) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return toQString(m_builder->cellText(-1, section));
}

} // namespace lexicor
