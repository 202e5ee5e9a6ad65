#include <algorithm>

#include <QPushButton>
#include <QScrollBar>

#include "games/MemoryCardPanel.h"
#include "games/MemoryDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

using Face = MemoryCardPanel::Face;

class MemoryTest : public QuizWindowTest {
protected:
    // The right-hand card that shows the answer of the word at `position`.
    static int partner(const MemoryDialog& dialog, int position) {
        const auto& order = dialog.order();
        return int(std::find(order.begin(), order.end(), position) - order.begin());
    }
    static void click(MemoryDialog& dialog, int side, int card) {
        MemoryCardPanel* panel = dialog.panel(side);
        const QPoint centre = panel->cardRect(card).center();
        QTest::mouseClick(panel->viewport(), Qt::LeftButton, {}, centre);
    }
    int soundsEndingWith(const char* name) const {
        return int(
            std::count_if(m_sounds.played().begin(), m_sounds.played().end(),
                          [&](const QString& s) { return s.endsWith(QLatin1String(name)); }));
    }
};

TEST_F(MemoryTest, WholeGameByClicksWithARequizPassEndsInTheResult) {
    setRows(numberedRows(3));
    quiz().requiz = 1;
    quiz().requizMax = false;

    const auto onQuiz = whenModal<MemoryDialog>([&](MemoryDialog* dialog) {
        EXPECT_TRUE(dialog->heightResizable());
        ASSERT_EQ(dialog->cardCount(), 3);
        EXPECT_EQ(dialog->cardText(0, 1), u"ord1"_qs);
        EXPECT_EQ(dialog->cardText(1, partner(*dialog, 1)), u"word1"_qs);
        EXPECT_EQ(dialog->cardState(0, 0).face, Face::down);

        // A wrong pair: word 1's answer beside word 0.
        click(*dialog, 0, 0);
        EXPECT_TRUE(labelText(dialog, "question").contains(u"\"ord0\""_qs));
        click(*dialog, 0, 1); // a second card on the same side is ignored
        EXPECT_EQ(dialog->selected(0), 0);
        click(*dialog, 1, partner(*dialog, 1));
        EXPECT_EQ(dialog->run().items()[0].answers, (std::vector<std::u16string>{u"word1"}));
        EXPECT_EQ(dialog->cardState(1, partner(*dialog, 1)).face, Face::up)
            << "a wrong pair stays up until the next click";
        EXPECT_EQ(soundsEndingWith("wrong.wav"), 1);

        for (int word = 0; word < 3; ++word) {
            click(*dialog, 1, partner(*dialog, word)); // the previous pair goes down first
            click(*dialog, 0, word);
        }
        EXPECT_EQ(soundsEndingWith("right.wav"), 3);
        // The requiz pass deals a board of the one word answered wrong.
        EXPECT_EQ(labelText(dialog, "1093"), u"Förhör 1 av 1. Omförhör 1."_qs);
        ASSERT_EQ(dialog->cardCount(), 1);
        EXPECT_EQ(dialog->cardText(0, 0), u"ord0"_qs);
        EXPECT_EQ(dialog->selected(0), -1);
        click(*dialog, 0, 0);
        click(*dialog, 1, 0);
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 3 glosor. Av 5 svar är 4 rätt (80%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::memory, m_history, m_settings, std::nullopt, nullptr);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
    EXPECT_TRUE(m_prompter.messages().empty()) << "memory speaks only by its sounds";
}

TEST_F(MemoryTest, PlayedByKeysAlone) {
    setRows(numberedRows(4));
    QuizRun run(m_history, quiz(), 0, Random::instance());
    MemoryDialog dialog(run, m_settings);
    dialog.show();
    MemoryCardPanel* left = dialog.panel(0);
    MemoryCardPanel* right = dialog.panel(1);
    for (int word = 0; word < 4; ++word) {
        // Down to the word's card, turn it, over to the right, along to its partner.
        QTest::keyClick(left, Qt::Key_Home);
        for (int i = 0; i < word; ++i)
            QTest::keyClick(left, Qt::Key_Down);
        QTest::keyClick(left, Qt::Key_Space);
        EXPECT_EQ(dialog.selected(0), word);
        QTest::keyClick(left, Qt::Key_Right);
        QTest::keyClick(right, Qt::Key_Home);
        for (int i = 0; i < partner(dialog, word); ++i)
            QTest::keyClick(right, Qt::Key_Down);
        EXPECT_EQ(right->focusCard(), partner(dialog, word));
        QTest::keyClick(right, Qt::Key_Return);
        QTest::keyClick(right, Qt::Key_Left);
    }
    EXPECT_EQ(run.rightCount(), 4);
    EXPECT_EQ(run.wrongCount(), 0);
    EXPECT_TRUE(dialog.finished());
}

TEST_F(MemoryTest, TheKeyboardMarkIsSeenOnTheCardItStandsOn) {
    setRows(numberedRows(3));
    QuizRun run(m_history, quiz(), 0, Random::instance());
    MemoryDialog dialog(run, m_settings);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    MemoryCardPanel* left = dialog.panel(0);
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Down);
    ASSERT_TRUE(left->hasFocus());
    // The gap just above a card: marked for the focus card only.
    const auto gapAbove = [left](const QImage& image, int card) {
        const QRect r = left->cardRect(card);
        return image.pixelColor(r.center().x(), r.top() - 2);
    };
    const QImage image = left->viewport()->grab().toImage();
    EXPECT_NE(gapAbove(image, 1), gapAbove(image, 0));
    EXPECT_EQ(gapAbove(image, 0), gapAbove(image, 2));
}

TEST_F(MemoryTest, SameAnswerTextIsJudgedRightButTheCardsDoNotMatch) {
    setRows({{u"ord0", u"same"}, {u"ord1", u"same"}});
    quiz().requiz = 2; // no effect in memory
    QuizRun run(m_history, quiz(), 0, Random::instance());
    MemoryDialog dialog(run, m_settings);
    dialog.show();
    click(dialog, 0, 0);
    click(dialog, 1, partner(dialog, 1));
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_EQ(soundsEndingWith("wrong.wav"), 1);
    EXPECT_FALSE(dialog.matched(0, 0));
    EXPECT_EQ(dialog.position(), 0);

    click(dialog, 0, 0);
    click(dialog, 1, partner(dialog, 0));
    EXPECT_TRUE(dialog.matched(0, 0));
    EXPECT_TRUE(dialog.matched(1, partner(dialog, 0)));
    // A matched card ignores clicks; the next card turns the found pair down.
    click(dialog, 0, 0);
    EXPECT_EQ(dialog.selected(1), partner(dialog, 0));
    click(dialog, 0, 1);
    EXPECT_EQ(dialog.selected(0), 1);
    EXPECT_EQ(dialog.selected(1), -1);
    EXPECT_EQ(dialog.cardState(0, 0).face, Face::matched);
    dialog.hide();
}

TEST_F(MemoryTest, LearningRaisesThePartnerOfTheCardTurnedUp) {
    setRows(numberedRows(3));
    quiz().learning = true;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    MemoryDialog dialog(run, m_settings);
    dialog.show();
    click(dialog, 0, 2);
    for (int card = 0; card < 3; ++card) {
        EXPECT_EQ(dialog.cardState(1, card).raised, card == partner(dialog, 2)) << card;
        EXPECT_EQ(dialog.cardState(1, card).face, Face::down);
    }
    dialog.hide();
}

TEST_F(MemoryTest, APanelScrollsOnlyWhenItsCardsDoNotFit) {
    setRows(numberedRows(30));
    QuizRun run(m_history, quiz(), 0, Random::instance());
    MemoryDialog dialog(run, m_settings);
    dialog.resize(500, 300);
    dialog.show();
    QApplication::processEvents();
    MemoryCardPanel* panel = dialog.panel(0);
    const int step = panel->cardHeight() + MemoryCardPanel::kGap;
    EXPECT_TRUE(panel->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(panel->verticalScrollBar()->maximum(),
              step * 31 + MemoryCardPanel::kGap - panel->viewport()->height());
    EXPECT_EQ(panel->cardRect(0).top(), MemoryCardPanel::kGap);
    EXPECT_EQ(panel->cardRect(0).left(), MemoryCardPanel::kSideMargin);

    // The focus mark keeps the card it moves to in view.
    QTest::keyClick(panel, Qt::Key_End);
    EXPECT_LE(panel->cardRect(29).bottom(), panel->viewport()->height());
    EXPECT_EQ(panel->cardAt(panel->cardRect(29).center()), 29);
    dialog.resize(500, step * 40);
    QApplication::processEvents();
    EXPECT_TRUE(panel->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
    dialog.hide();
}

} // namespace
} // namespace lexicor::test
