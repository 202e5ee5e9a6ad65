#include "games/QuizTableModel.h"

#include <utility>

#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "quiz/QuizRun.h"

namespace lexicor {

QuizTableModel::QuizTableModel(const QuizRun& run, FirstColumn first, RowCount rows, CellText cell,
                               QObject* parent)
    : QAbstractTableModel(parent), m_run(run), m_first(first), m_rows(std::move(rows)),
      m_cell(std::move(cell)) {}

int QuizTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows();
}

int QuizTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant QuizTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return m_cell(index.row(), index.column());
}

QVariant QuizTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const bool questionColumn = (section == 0) == (m_first == FirstColumn::Question);
    const int language = questionColumn ? m_run.fromLanguage() : m_run.toLanguage();
    return toQString(m_run.glossary().current().languageName(language));
}

void QuizTableModel::reset() {
    beginResetModel();
    endResetModel();
}

void QuizTableModel::refresh() {
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 1));
}

} // namespace lexicor
