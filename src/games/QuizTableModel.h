#pragma once

#include <functional>

#include <QAbstractTableModel>

namespace lexicor {

class QuizRun;

// The two columns of a quiz table, read from the window's rows as they stand, so the
// table is as virtual as the list it stands for. The headers name the languages of
// the glossary as it is now: the question's language first, or the answer's when the
// table shows the answers first.
class QuizTableModel : public QAbstractTableModel {
public:
    using RowCount = std::function<int()>;
    using CellText = std::function<QString(int row, int column)>;
    enum class FirstColumn { Question, Answer };

    QuizTableModel(const QuizRun& run, FirstColumn first, RowCount rows, CellText cell,
                   QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // After the rows were replaced.
    void reset();
    // After the texts of the rows changed.
    void refresh();

private:
    const QuizRun& m_run;
    FirstColumn m_first;
    RowCount m_rows;
    CellText m_cell;
};

} // namespace lexicor
