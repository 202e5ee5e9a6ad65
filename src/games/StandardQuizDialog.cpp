#include "games/StandardQuizDialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "games/QuestionView.h"
#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"
#include "support/WindowTexts.h"

namespace lexicor {

StandardQuizDialog::StandardQuizDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner) {}

void StandardQuizDialog::setUpLayout() {
    m_question = new QuestionView(3, false, this);
    registerControl(quizcontrol::kQuestion, m_question);
    m_question->setObjectName(QStringLiteral("question"));
    m_answer = new QLineEdit(this);
    registerControl(quizcontrol::kAnswer, m_answer);
    m_answer->setObjectName(QStringLiteral("answer"));

    QPushButton* answerButton = frameButton(quizcontrol::kAnswerButton);
    answerButton->setDefault(true);
    connect(answerButton, &QPushButton::clicked, this, &StandardQuizDialog::answer);
    QPushButton* skip = frameButton(quizcontrol::kSkip);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* result = frameButton(quizcontrol::kResult);
    QPushButton* readAloud = frameButton(quizcontrol::kReadAloud);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    // The texts and the statistics stretch with the width; the buttons keep to the
    // right-hand edge.
    auto* left = new QVBoxLayout;
    left->addWidget(m_question);
    left->addWidget(m_answer);
    left->addWidget(statisticsBox(true, true));
    left->addStretch();
    layOutBesideButtons(left, {answerButton, skip, edit, result, readAloud}, {cancel});
    setTabOrder(m_answer, answerButton);
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 53);
}

void StandardQuizDialog::showCurrentWord() {
    m_question->setText(toQString(run().questionText(position())));
    updateStatistics();
    if (settings().quiz.learning) {
        const int item = run().sequence()[static_cast<std::size_t>(position())];
        m_answer->setText(toQString(run().entryOf(item).word(run().toLanguage())));
        m_answer->selectAll();
    } else {
        m_answer->clear();
    }
    m_answer->setFocus();
}

void StandardQuizDialog::answer() {
    const std::u16string tidied = normalizeWordText(toU16(m_answer->text()));
    const int pos = position();
    const int result = run().recordAnswer(pos, tidied);
    feedback(result, tidied, pos);
    advance(result, true);
}

} // namespace lexicor
