#pragma once

#include <memory>

#include <QAbstractTableModel>

#include "export/TableBuilder.h"

namespace lexicor {

// The cells of a table as the builder gives them, fetched when the view shows them.
class TablePreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Starts over with a new builder (new rows, columns or settings).
    void reset(std::unique_ptr<TableBuilder> builder);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::unique_ptr<TableBuilder> m_builder;
};

} // namespace lexicor
