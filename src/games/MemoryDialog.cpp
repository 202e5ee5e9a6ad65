#include "games/MemoryDialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "games/MemoryCardPanel.h"
#include "games/QuestionView.h"
#include "model/Random.h"
#include "model/WordEntry.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"
#include "support/WindowTexts.h"

namespace lexicor {

MemoryDialog::MemoryDialog(QuizRun& run, AppSettings& settings, QWidget* owner)
    : QuizDialog(run, settings, kTemplateId, owner), m_quiz(run) {
    m_heightResizable = true;
}

MemoryDialog::~MemoryDialog() = default;

bool MemoryDialog::matched(int panel, int card) const {
    const auto& cards = m_matched[std::size_t(panel)];
    return card >= 0 && card < static_cast<int>(cards.size()) && cards[std::size_t(card)];
}

QString MemoryDialog::cardText(int panel, int card) const {
    if (card < 0 || card >= m_cardCount)
        return {};
    const int position = panel == 0 ? card : m_order[std::size_t(card)];
    const int item = m_quiz.sequence()[std::size_t(position)];
    const int language = panel == 0 ? m_quiz.fromLanguage() : m_quiz.toLanguage();
    return toQString(m_quiz.entryOf(item).word(language));
}

MemoryCardPanel::CardState MemoryDialog::cardState(int side, int card) const {
    MemoryCardPanel::CardState state;
    if (matched(side, card))
        state.face = MemoryCardPanel::Face::matched;
    if (m_selected[std::size_t(side)] == card) {
        state.face = MemoryCardPanel::Face::up;
        state.raised = true;
    }
    const int other = m_selected[std::size_t(1 - side)];
    if (quizSettings().learning && other >= 0 && partnerOf(1 - side, other) == card)
        state.raised = true;
    return state;
}

int MemoryDialog::partnerOf(int side, int card) const {
    if (side == 1)
        return m_order[std::size_t(card)];
    const auto it = std::find(m_order.begin(), m_order.end(), card);
    return static_cast<int>(it - m_order.begin());
}

void MemoryDialog::setUpLayout() {
    m_question = new QuestionView(2, true, this);
    m_question->setObjectName(QStringLiteral("question"));
    registerControl(quizcontrol::kQuestion, m_question);

    auto* cards = new QHBoxLayout;
    for (int side = 0; side < 2; ++side) {
        auto* panel =
            new MemoryCardPanel([this, side](int card) { return cardState(side, card); },
                                [this, side](int card) { return cardText(side, card); }, this);
        registerControl(side == 0 ? kLeftPanel : kRightPanel, panel);
        connect(panel, &MemoryCardPanel::cardClicked, this,
                [this, side](int card) { turn(side, card); });
        connect(panel, &MemoryCardPanel::sideKey, this, [this, side](int direction) {
            const int to = side + direction;
            if (to < 0 || to > 1)
                return;
            MemoryCardPanel* target = m_panels[std::size_t(to)];
            target->setFocusCard(m_panels[std::size_t(side)]->focusCard());
            target->setFocus(Qt::OtherFocusReason);
        });
        m_panels[std::size_t(side)] = panel;
        cards->addWidget(panel, 1);
    }

    QPushButton* result = frameButton(quizcontrol::kResult);
    result->setDefault(true);
    QPushButton* edit = frameButton(quizcontrol::kEdit);
    QPushButton* cancel = frameButton(quizcontrol::kCancel);

    auto* left = new QVBoxLayout;
    left->addLayout(cards, 1);
    left->addWidget(m_question);
    left->addWidget(statisticsBox(true, true));
    layOutBesideButtons(left, {result, edit}, {cancel});
    setTabOrder(m_panels[0], m_panels[1]);
    m_panels[0]->setFocus();
    dealBoard();
}

void MemoryDialog::dealBoard() {
    m_selected = {-1, -1};
    m_cardCount = static_cast<int>(run().sequence().size());
    for (auto& cards : m_matched)
        cards.assign(std::size_t(m_cardCount), false);
    m_order.resize(std::size_t(m_cardCount));
    for (int i = 0; i < m_cardCount; ++i)
        m_order[std::size_t(i)] = i;
    Random& random = Random::instance();
    for (int i = 0; i < m_cardCount; ++i) {
        const int j = i + static_cast<int>(random.below(std::uint32_t(m_cardCount - i)));
        std::swap(m_order[std::size_t(i)], m_order[std::size_t(j)]);
    }
    for (MemoryCardPanel* panel : m_panels)
        panel->setCardCount(m_cardCount);
    showCurrentWord();
}

void MemoryDialog::showCurrentWord() {
    updateQuestionLine();
    updateStatistics();
}

void MemoryDialog::updateQuestionLine() {
    const int left = m_selected[0];
    m_question->setText(left >= 0 ? toQString(run().questionText(left)) : QString());
}

void MemoryDialog::redraw() {
    for (MemoryCardPanel* panel : m_panels)
        panel->redraw();
}

void MemoryDialog::turn(int side, int card) {
    if (finished() || card < 0 || card >= m_cardCount)
        return;
    const auto p = std::size_t(side);
    const auto other = std::size_t(1 - side);
    if ((m_selected[p] >= 0 && m_selected[other] < 0) || m_matched[p][std::size_t(card)])
        return;
    if (m_selected[p] >= 0 && m_selected[other] >= 0)
        m_selected = {-1, -1};
    m_selected[p] = card;
    redraw();
    updateQuestionLine();
    if (m_selected[0] < 0 || m_selected[1] < 0)
        return;

    const int question = m_selected[0];
    const int answer = m_selected[1];
    run().recordAnswer(question, toU16(cardText(1, answer)));
    // Only the pair that belongs together stays up; an equal text on another word's
    // card is judged right but the cards do not match.
    if (question != m_order[std::size_t(answer)]) {
        playSound(false);
        updateStatistics();
        return;
    }
    playSound(true);
    m_matched[0][std::size_t(question)] = true;
    m_matched[1][std::size_t(answer)] = true;
    // Every found pair moves the position on; back at 0 a new pass has begun.
    if (advance(1, true) && position() == 0)
        dealBoard();
}

void MemoryDialog::entryEdited() {
    redraw();
}

} // namespace lexicor
