#pragma once

#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

namespace lexicor {

class QuestionView;

// The self-test: the user answers in their head, shows the right answer and either
// flags the word as known or moves on. Nothing is judged, so the run's counts stay
// at zero. Only its width can be changed.
class SelfTestDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kSelfTest;
    static constexpr int kAnswerText = 1116;
    static constexpr int kFlag = 1058;

    SelfTestDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);

    QuizKind kind() const override { return QuizKind::selfTest; }

public Q_SLOTS:
    void showAnswer();
    // Flags the current word in the question language unless it is flagged, then skips.
    void flagWord();

protected:
    void setUpLayout() override;
    void showCurrentWord() override;

private:
    QuestionView* m_question = nullptr;
    QuestionView* m_answer = nullptr;
    QPushButton* m_showAnswer = nullptr;
    QPushButton* m_skip = nullptr;
};

} // namespace lexicor
