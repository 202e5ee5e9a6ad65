#pragma once

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

class QLineEdit;

namespace lexicor {

class QuestionView;

// The standard quiz: one word at a time, the answer typed in a field; Enter answers.
// Only its width can be changed.
class StandardQuizDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kStandardQuiz;

    StandardQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);

    QuizKind kind() const override { return QuizKind::standard; }

public Q_SLOTS:
    // Records the tidied answer, gives the feedback and moves on.
    void answer();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;

private:
    QuestionView* m_question = nullptr;
    QLineEdit* m_answer = nullptr;
};

} // namespace lexicor
