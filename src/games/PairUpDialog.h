#pragma once

#include <utility>
#include <vector>

#include <QPointer>
#include <QTimer>

#include "games/QuizDialog.h"
#include "games/TableQuizDialog.h"
#include "resources/ResourceIds.h"

class QLabel;

namespace lexicor {

class QuizTableModel;

// The table of pair-up: the quiz table with answers that move. Shift+Up and
// Shift+Down move the selected answer one row; the mouse drags an answer onto
// another row, with a picture of the row under the pointer, the row it would land on
// marked, and the table scrolling while the pointer is above or below it.
class PairUpTable : public QuizTableView {
    Q_OBJECT

public:
    explicit PairUpTable(QWidget* parent = nullptr);

    // Moving is off while the table shows a correction.
    void setMovable(bool movable);
    bool dragging() const { return m_dragging; }
    int dropRow() const { return m_dropRow; }

Q_SIGNALS:
    // The answers of the two rows change places.
    void swapRequested(int row, int other);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dragAnswer();
    void followPointer(QPoint point);
    void endDrag();
    void scrollTowardsPointer();

    bool m_movable = true;
    int m_pressedRow = -1;
    QPoint m_pressPoint;
    QPoint m_pointer;
    bool m_dragging = false;
    int m_dropRow = -1;
    QLabel* m_dragImage = nullptr;
    QTimer m_scrollTimer;
};

// Pair-up: every word of a pass beside a shuffled column of the answers. The user
// moves the answers until each stands beside its word, then corrects the table: each
// row's answer is recorded for the row's word. With answers shown, the wrong rows
// are listed with their right answers before the quiz goes on. Both width and height
// can be changed.
class PairUpDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kPairUp;
    static constexpr int kInstruction = 1198;

    PairUpDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);
    ~PairUpDialog() override;

    QuizKind kind() const override { return QuizKind::pairUp; }

    bool corrected() const { return m_corrected; }
    int rowCount() const { return static_cast<int>(m_pairs.size()); }
    // Column 0 the answer, column 1 the word.
    QString cellText(int row, int column) const;
    PairUpTable* table() const { return m_table; }

public Q_SLOTS:
    // Correct, or after a correction, go on.
    void correct();
    void swapAnswers(int row, int other);

protected:
    void setUpLayout() override;
    void showCurrentWord() override {}
    void entryEdited() override;

private:
    void fillTable();
    void continueQuiz();
    std::u16string expectedText(int position) const;
    std::u16string questionWord(int position) const;

    const QuizRun& m_quiz;
    // Per row: the position whose answer is shown, and the position whose word is.
    std::vector<std::pair<int, int>> m_pairs;
    bool m_corrected = false;
    QString m_correctCaption;
    QString m_instructionText;
    QuizTableModel* m_model = nullptr;
    PairUpTable* m_table = nullptr;
    QLabel* m_instruction = nullptr;
    QPushButton* m_correct = nullptr;
};

} // namespace lexicor
