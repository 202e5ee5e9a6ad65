#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace lexicor {

class WordTableClient;

// The item model behind WordTable: a row count, the column headers, and every
// cell answered by the client when asked. It copies nothing, so a million rows cost
// no more than ten.
class WordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role {
        ImageRole = Qt::UserRole + 1, // int: image index, -1 none
        FixedRole,                    // bool: drawn as a fixed cell
        EditableRole,                 // bool: may be edited in place
    };

    WordTableModel(WordTableClient& client, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows are added or removed at the end, so the selection of the rows that stay
    // is kept.
    void setRows(int count);
    void insertHeader(int position, const QString& text);
    void removeHeader(int position);
    void setHeaderText(int column, const QString& text);
    QString headerText(int column) const;
    // The cells of rows first..last (clamped) are asked again.
    void rowsChanged(int first, int last);

private:
    WordTableClient& m_client;
    int m_rows = 0;
    QStringList m_headers;
};

} // namespace lexicor
