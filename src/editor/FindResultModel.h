#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QStringList>

namespace lexicor {

class WordListHistory;

// The result list of the find window: one row per found entry, its word 1, word 2 and
// note read from the glossary whenever a row is drawn, so a search with many hits
// costs no copies of texts.
class FindResultModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit FindResultModel(const WordListHistory& history, QObject* parent = nullptr);

    // The entry indices shown, row by row.
    void setResultEntries(std::vector<int> entries);
    const std::vector<int>& resultEntries() const { return m_entries; }
    void setHeaders(const QStringList& headers);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const WordListHistory& m_history;
    std::vector<int> m_entries;
    QStringList m_headers;
};

} // namespace lexicor
