#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "games/SpinEdit.h"
#include "games/WordBattleDialog.h"
#include "model/WordEntry.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

class WordBattleTest : public QuizWindowTest {
protected:
    WordBattleTest() { quiz().showAnswer = false; }

    static void addPlayers(WordBattleDialog& dialog, const QStringList& names) {
        auto* name = child<QLineEdit>(&dialog, "name");
        for (const QString& n : names) {
            QTest::keyClicks(name, n);
            QTest::keyClick(name, Qt::Key_Return);
        }
    }
    // The current player answers right or wrong by typing in the answer field.
    static void answer(WordBattleDialog& dialog, bool right) {
        const QuizRun& run = const_cast<WordBattleDialog&>(dialog).run();
        const int item = run.sequence()[std::size_t(dialog.position())];
        const QString text =
            right ? toQString(run.entryOf(item).word(run.toLanguage())) : u"fel"_qs;
        auto* field = child<QLineEdit>(&dialog, "answer");
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    static QString current(const WordBattleDialog& dialog) {
        return dialog.playerName(dialog.currentPlayer());
    }
};

TEST_F(WordBattleTest, TwoPlayersThroughTwoCyclesToTheWinnerAndTheResult) {
    setRows(numberedRows(4));
    quiz().players = u"Anna\nBo";
    quiz().time = 20;
    m_prompter.answer(MessageAnswer::Ok); // the winner

    const auto onBattle = whenModal<WordBattleDialog>([&](WordBattleDialog* dialog) {
        ASSERT_EQ(dialog->playerCount(), 2);
        EXPECT_FALSE(child<QLineEdit>(dialog, "answer")->isEnabled()) << "not before Start";
        EXPECT_FALSE(child<QPushButton>(dialog, "edit")->isEnabled());
        child<QPushButton>(dialog, "start")->click();
        EXPECT_TRUE(child<QLineEdit>(dialog, "answer")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "start")->isEnabled());
        for (int cycle = 0; cycle < 2; ++cycle) {
            QStringList played;
            for (int turn = 0; turn < 2; ++turn) {
                played << current(*dialog);
                EXPECT_TRUE(labelText(dialog, "question").startsWith(current(*dialog) + u". "_qs));
                EXPECT_EQ(dialog->mark(dialog->currentPlayer()), WordBattleDialog::hasTurn);
                // Anna is always right; Bo is right in the first cycle only.
                answer(*dialog, current(*dialog) == u"Anna"_qs || cycle == 0);
            }
            played.sort();
            EXPECT_EQ(played, (QStringList{u"Anna"_qs, u"Bo"_qs})) << "each once a cycle";
            if (cycle == 0) {
                EXPECT_EQ(dialog->score(0), 1);
                EXPECT_EQ(dialog->score(1), 1);
            }
        }
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::wordBattle, m_history, m_settings, std::nullopt, nullptr);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    // Anna: bonus 1 then 2; Bo: 1 then cleared by the wrong answer.
    EXPECT_EQ(m_prompter.messages()[0].text,
              u"Tävlingen är över! Vinnare blev:\n\nAnna\n\nmed 3 poäng."_qs);
    EXPECT_EQ(m_settings.quiz.players, u"Anna\nBo");
    EXPECT_EQ(m_settings.quiz.time, 20);
}

TEST_F(WordBattleTest, EqualTopScoresNameEveryWinner) {
    setRows(numberedRows(3));
    m_prompter.answer(MessageAnswer::Ok);
    QuizRun run(m_history, quiz(), 0, Random::instance());
    WordBattleDialog dialog(run, m_settings);
    dialog.show();
    addPlayers(dialog, {u"Cilla"_qs, u" Dan "_qs, u"Eva"_qs});
    ASSERT_EQ(dialog.playerCount(), 3);
    EXPECT_EQ(dialog.playerName(1), u"Dan"_qs);
    child<QPushButton>(&dialog, "start")->click();
    for (int turn = 0; turn < 3; ++turn)
        answer(dialog, true);
    EXPECT_TRUE(dialog.finished());
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text,
              u"Tävlingen är över! Vinnare blev:\n\nCilla\nDan\nEva\n\nmed 1 poäng."_qs);
}

TEST_F(WordBattleTest, TheClockBeepsAtTheEndAndEndsTheGameWithoutAWinner) {
    setRows(numberedRows(3));
    quiz().players = u"Anna";
    quiz().time = 8;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    {
        WordBattleDialog dialog(run, m_settings);
        dialog.show();
        child<QPushButton>(&dialog, "start")->click();
        answer(dialog, true);
        auto* bar = child<QProgressBar>(&dialog, "timeBar");
        EXPECT_EQ(bar->maximum(), 8);
        for (int second = 7; second >= 1; --second) {
            dialog.clockTick();
            EXPECT_EQ(dialog.timeLeft(), second);
            EXPECT_EQ(bar->value(), second);
        }
        EXPECT_EQ(m_sounds.beeps(), 5) << "the last five seconds";
        EXPECT_FALSE(dialog.finished());
        dialog.clockTick();
        EXPECT_TRUE(dialog.finished());
        EXPECT_TRUE(m_prompter.messages().empty());
    }
    EXPECT_EQ(run.rightCount(), 1) << "the answers given before still count";
}

TEST_F(WordBattleTest, RequizAtOnceHandsTheSameWordToTheNextPlayerAndSkipKeepsTheTurn) {
    setRows(numberedRows(3));
    quiz().requiz = 2;
    quiz().players = u"Anna\nBo";
    QuizRun run(m_history, quiz(), 0, Random::instance());
    WordBattleDialog dialog(run, m_settings);
    dialog.show();
    child<QPushButton>(&dialog, "start")->click();
    const QString first = current(dialog);
    answer(dialog, false);
    EXPECT_NE(current(dialog), first);
    EXPECT_EQ(dialog.position(), 0);
    EXPECT_TRUE(labelText(&dialog, "question").contains(u"\"ord0\""_qs));
    EXPECT_EQ(dialog.bonus(dialog.playerName(0) == first ? 0 : 1), 0);

    const QString second = current(dialog);
    child<QPushButton>(&dialog, "skip")->click();
    EXPECT_EQ(current(dialog), second);
    EXPECT_EQ(dialog.position(), 1);
    dialog.hide();
}

TEST_F(WordBattleTest, PlayersAreRenamedAndDeletedInTheList) {
    setRows(numberedRows(3));
    quiz().players = u"Anna\nBo\n\nCilla";
    QuizRun run(m_history, quiz(), 0, Random::instance());
    {
        WordBattleDialog dialog(run, m_settings);
        dialog.show();
        ASSERT_EQ(dialog.playerCount(), 3) << "an empty line is no player";
        auto* list = child<QTreeWidget>(&dialog, "1425");
        list->topLevelItem(1)->setText(0, u"  "_qs);
        EXPECT_EQ(dialog.playerName(1), u"Bo"_qs);
        EXPECT_EQ(list->topLevelItem(1)->text(0), u"Bo"_qs) << "an empty name is refused";
        list->topLevelItem(1)->setText(0, u"Bosse"_qs);
        EXPECT_EQ(dialog.playerName(1), u"Bosse"_qs);

        child<QPushButton>(&dialog, "start")->click();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Delete);
        ASSERT_EQ(dialog.playerCount(), 2);
        EXPECT_GE(dialog.currentPlayer(), 0) << "the next player was chosen";
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Delete);
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(dialog.playerCount(), 0);
        EXPECT_FALSE(child<QLineEdit>(&dialog, "answer")->isEnabled());
        EXPECT_FALSE(dialog.clockTicking());
        addPlayers(dialog, {u"Dan"_qs});
        dialog.hide();
    }
    EXPECT_EQ(m_settings.quiz.players, u"Dan");
}

} // namespace
} // namespace lexicor::test
