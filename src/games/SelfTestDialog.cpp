#include "games/SelfTestDialog.h"

#include <array>

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "games/QuestionView.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "resources/ResourceIds.h"
#include "support/WindowTexts.h"

namespace lexicor {

SelfTestDialog::SelfTestDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner) {}

void SelfTestDialog::setUpLayout() {
    m_question = new QuestionView(3, true, this);
    registerControl(quizcontrol::kQuestion, m_question);
    m_question->setObjectName(QStringLiteral("question"));
    m_answer = new QuestionView(3, true, this);
    registerControl(kAnswerText, m_answer);
    m_answer->setObjectName(QStringLiteral("answerText"));
    // The answer's place stays reserved while it is hidden.
    QSizePolicy keep = m_answer->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_answer->setSizePolicy(keep);
    m_question->setMinimumWidth(m_question->fontMetrics().averageCharWidth() * 53);

    // Made from the top down, which Tab follows.
    auto* flag = frameButton(kFlag);
    flag->setObjectName(QStringLiteral("flag"));
    connect(flag, &QPushButton::clicked, this, &SelfTestDialog::flagWord);
    QPushButton* readAloud = frameButton(quizcontrol::kReadAloud);
    m_showAnswer = frameButton(quizcontrol::kAnswerButton);
    connect(m_showAnswer, &QPushButton::clicked, this, &SelfTestDialog::showAnswer);
    m_skip = frameButton(quizcontrol::kSkip);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* left = new QVBoxLayout;
    left->addWidget(m_question);
    left->addWidget(m_answer);
    left->addWidget(statisticsBox(true, false));
    layOutBesideButtons(left, {flag, readAloud}, {m_showAnswer, m_skip, edit, cancel});
}

void SelfTestDialog::showCurrentWord() {
    m_showAnswer->setEnabled(true);
    m_skip->setDefault(false);
    m_showAnswer->setDefault(true);
    m_showAnswer->setFocus();
    m_question->setText(toQString(run().questionText(position())));
    m_answer->hide();
    updateStatistics();
}

void SelfTestDialog::showAnswer() {
    const int item = run().sequence()[static_cast<std::size_t>(position())];
    QString text = stringText(strings::kSelfTestAnswer);
    text.replace(QStringLiteral("%1"), toQString(run().entryOf(item).word(run().toLanguage())));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_answer->setText(text);
    m_answer->show();
    m_showAnswer->setDefault(false);
    m_skip->setDefault(true);
    m_skip->setFocus();
    m_showAnswer->setEnabled(false);
}

void SelfTestDialog::flagWord() {
    const int item = run().sequence()[static_cast<std::size_t>(position())];
    const int entry = run().entryIndices()[static_cast<std::size_t>(item)];
    const int language = run().fromLanguage();
    if (!glossary().current().isFlagged(language, entry)) {
        const std::array<int, 1> entries{entry};
        glossary().setFlags(language, entries, FlagMode::Set);
    }
    skip();
}

} // namespace lexicor
