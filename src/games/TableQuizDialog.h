#pragma once

#include <string>
#include <vector>

#include <QTreeView>

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

class QLineEdit;

namespace lexicor {

class QuestionView;
class QuizTableModel;
class TypeAhead;

// The table of the table quiz: a report list with one selected row, whose
// type-ahead picks the next row whose first column begins with what was typed.
class QuizTableView : public QTreeView {
    Q_OBJECT

public:
    explicit QuizTableView(QWidget* parent = nullptr);

    void keyboardSearch(const QString& search) override;
    int currentRow() const;
    // Selects the row, makes it current and scrolls it into view.
    void selectRow(int row);

private:
    TypeAhead* m_typeAhead;
};

// The table quiz: every word of a pass in a two-column table, answered in any
// order and then corrected at once; the wrong words are then listed with their
// right answers before the next pass. Both width and height can be changed.
class TableQuizDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kTableQuiz;

    TableQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);
    ~TableQuizDialog() override;

    QuizKind kind() const override { return QuizKind::table; }

    // The table shows the correction, not the pass.
    bool corrected() const { return m_corrected; }
    int rowCount() const;
    QString cellText(int row, int column) const;

public Q_SLOTS:
    // Takes the answer field into the current row and moves to the next row; after
    // a correction, goes on to the next pass.
    void answer();
    // Judges every row of the pass and shows what was wrong.
    void correct();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    void entryEdited() override;
    // Up and Down in the answer field move through the table.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An answer typed but not yet taken with Answer goes into its row rather than
    // being lost when the row is left, the table corrected or the entry edited.
    void keepTypedAnswer();
    void fillTable();
    void continueQuiz();
    void rowSelected(int row);
    std::u16string expectedText(int position) const;
    std::u16string questionWord(int position) const;

    const QuizRun& m_quiz;
    std::vector<std::u16string> m_answers;
    std::vector<std::u16string> m_display;
    bool m_corrected = false;
    QString m_answerCaption;
    QuizTableModel* m_model = nullptr;
    QuizTableView* m_table = nullptr;
    QuestionView* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
    QPushButton* m_answerButton = nullptr;
    QPushButton* m_correct = nullptr;
};

} // namespace lexicor
