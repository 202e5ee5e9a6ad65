#pragma once

#include <array>
#include <vector>

#include "games/MemoryCardPanel.h"
#include "games/QuizDialog.h"
#include "resources/ResourceIds.h"

namespace lexicor {

class QuestionView;

// Memory: the words of a pass as face-down cards, the questions on the left in pass
// order and their answers on the right shuffled. One card is turned on each side; a
// pair that belongs together stays up, any other pair goes down at the next click.
// Every pair turned is an answer for the left card's word. Both width and height
// can be changed.
class MemoryDialog : public QuizDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kMemory;
    static constexpr int kLeftPanel = 1372;
    static constexpr int kRightPanel = 1006;

    MemoryDialog(QuizRun& run, AppSettings& settings, QWidget* owner = nullptr);
    ~MemoryDialog() override;

    QuizKind kind() const override { return QuizKind::memory; }

    int cardCount() const { return m_cardCount; }
    // The card turned up in the left (0) or right (1) panel, or -1.
    int selected(int panel) const { return m_selected[std::size_t(panel)]; }
    bool matched(int panel, int card) const;
    // Right card j shows the answer of the word at position order()[j].
    const std::vector<int>& order() const { return m_order; }
    QString cardText(int panel, int card) const;
    // How the card is drawn: face up, down or matched, and whether its edge is raised.
    MemoryCardPanel::CardState cardState(int side, int card) const;
    MemoryCardPanel* panel(int side) const { return m_panels[std::size_t(side)]; }

public Q_SLOTS:
    // Turns card `card` of panel `side` (0 left, 1 right), as a click does.
    void turn(int side, int card);

protected:
    void setUpLayout() override;
    void showCurrentWord() override;
    void entryEdited() override;

private:
    void dealBoard();
    void updateQuestionLine();
    void redraw();
    int partnerOf(int side, int card) const;

    const QuizRun& m_quiz;
    int m_cardCount = 0;
    std::array<int, 2> m_selected{-1, -1};
    std::array<std::vector<bool>, 2> m_matched;
    std::vector<int> m_order;
    std::array<MemoryCardPanel*, 2> m_panels{};
    QuestionView* m_question = nullptr;
};

} // namespace lexicor
