#include <QPushButton>
#include <QSlider>

#include "games/FallingWordsDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

class FallingWordsTest : public QuizWindowTest {
protected:
    static void startGame(FallingWordsDialog& dialog) {
        dialog.setThreadPaced(false);
        dialog.resize(600, 480);
        dialog.show();
        QApplication::processEvents();
        dialog.clickArea(QPoint(10, 10));
    }
    // Ticks until a word with the text is on the board and wholly inside the area.
    static const FallingWord* waitFor(FallingWordsDialog& dialog, const QString& text) {
        for (int i = 0; i < 2000; ++i) {
            for (const FallingWord& word : dialog.words()) {
                if (word.text == text && !word.clicked && word.box.top() > 2)
                    return &word;
            }
            dialog.tick();
        }
        return nullptr;
    }
    static void clickWord(FallingWordsDialog& dialog, const QString& text) {
        const FallingWord* word = waitFor(dialog, text);
        ASSERT_NE(word, nullptr) << text.toStdString();
        dialog.clickArea(word->drawnRect().center());
    }
};

TEST_F(FallingWordsTest, WholeGameByClicksWithARequizPassEndsInTheResult) {
    setRows(numberedRows(4));
    quiz().requiz = 1;
    quiz().requizMax = false;
    m_prompter.answer(MessageAnswer::Ok); // the wrong answer's message

    const auto onQuiz = test::whenModal<FallingWordsDialog>([&](FallingWordsDialog* dialog) {
        startGame(*dialog);
        EXPECT_TRUE(dialog->animating());
        EXPECT_TRUE(labelText(dialog, "question").contains(u"\"ord0\""_qs));
        clickWord(*dialog, u"word0"_qs);
        EXPECT_EQ(dialog->background(), QColor(0, 192, 0));
        // A wrong word: the next word's answer, falling as a distractor.
        clickWord(*dialog, u"word2"_qs);
        EXPECT_EQ(dialog->background(), QColor(192, 0, 0));
        EXPECT_EQ(dialog->run().items()[1].answers, (std::vector<std::u16string>{u"word2"}));
        clickWord(*dialog, u"word2"_qs);
        clickWord(*dialog, u"word3"_qs);
        EXPECT_EQ(labelText(dialog, "1093"), u"Förhör 1 av 1. Omförhör 1."_qs);
        clickWord(*dialog, u"word1"_qs);
    });
    bool sawResult = false;
    const auto onResult = test::whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 4 glosor. Av 5 svar är 4 rätt (80%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::fallingWords, m_history, m_settings, std::nullopt, nullptr);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
}

TEST_F(FallingWordsTest, AMissedRightWordIsAnEmptyWrongAnswer) {
    setRows({{u"ord0", u"word0"}});
    quiz().quizNumber = 2;
    m_prompter.answer(MessageAnswer::Ok);
    QuizRun run(m_history, quiz(), 0, Random::instance());
    FallingWordsDialog dialog(run, m_settings);
    startGame(dialog);
    // With one word nothing else falls: only the right word, now and then.
    ASSERT_NE(waitFor(dialog, u"word0"_qs), nullptr);
    for (int i = 0; i < 2000 && run.wrongCount() == 0; ++i) {
        for (const FallingWord& word : dialog.words())
            EXPECT_EQ(word.text, u"word0"_qs);
        dialog.tick();
    }
    EXPECT_EQ(run.items()[0].answers, (std::vector<std::u16string>{u""}));
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text, u"Rätt svar är:\n\nword0"_qs);
    EXPECT_EQ(run.pass(), 2);
    dialog.hide();
}

TEST_F(FallingWordsTest, AWordWithoutAnAnswerIsMissedAtOnceAndNotAskedAgain) {
    setRows({{u"ärlig", u""}, {u"ord1", u"word1"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    FallingWordsDialog dialog(run, m_settings);
    startGame(dialog);
    dialog.tick();
    EXPECT_EQ(run.items()[0].answers, (std::vector<std::u16string>{u""}));
    EXPECT_EQ(dialog.position(), 1);
    dialog.hide();
}

TEST_F(FallingWordsTest, ADistractorWithTheRightTextIsRightAndRequizAtOnceKeepsTheWord) {
    setRows({{u"ord0", u"same"}, {u"ord1", u"same"}, {u"ord2", u"other"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    FallingWordsDialog dialog(run, m_settings);
    startGame(dialog);
    dialog.dropWord(u"other"_qs, false);
    clickWord(dialog, u"other"_qs);
    EXPECT_EQ(run.wrongCount(), 1);
    EXPECT_EQ(dialog.position(), 0) << "the same question stays";
    dialog.dropWord(u"same"_qs, false);
    clickWord(dialog, u"same"_qs);
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_EQ(dialog.position(), 1);
    dialog.hide();
}

TEST_F(FallingWordsTest, WordsFallSwingAndFadeAndResizingClearsTheBoard) {
    setRows(numberedRows(3));
    quiz().speed = 400;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    FallingWordsDialog dialog(run, m_settings);
    startGame(dialog);
    EXPECT_EQ(dialog.tickMs(), 250) << "the stored speed is held to the slider's range";
    EXPECT_EQ(dialog.highLine(), dialog.area()->inside().height() * 65 / 100);
    dialog.dropWord(u"word2"_qs, false);
    const FallingWord first = dialog.words().front();
    EXPECT_EQ(first.box.bottom() + 1, 0) << "it starts just above the area";
    EXPECT_GE(first.colour.red(), 130);
    EXPECT_LT(first.colour.red(), 210);
    dialog.tick();
    EXPECT_EQ(dialog.words().back().box.top(), first.box.top() + 1);

    m_prompter.answer(MessageAnswer::Ok);
    clickWord(dialog, u"word2"_qs);
    const int red =
        std::find_if(dialog.words().begin(), dialog.words().end(), [](const FallingWord& w) {
            return w.clicked;
        })->colour.red();
    dialog.tick();
    const auto clicked = std::find_if(dialog.words().begin(), dialog.words().end(),
                                      [](const FallingWord& w) { return w.clicked; });
    ASSERT_NE(clicked, dialog.words().end());
    EXPECT_EQ(clicked->colour.red(), red * 7 / 8);

    child<QSlider>(&dialog, "speed")->setValue(10);
    EXPECT_EQ(m_settings.quiz.speed, 10);
    dialog.resize(640, 520);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.words().empty());
    dialog.hide();
}

TEST_F(FallingWordsTest, TheSpeedSliderIsFasterUpwards) {
    setRows(numberedRows(3));
    quiz().speed = 100;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    FallingWordsDialog dialog(run, m_settings);
    startGame(dialog);
    auto* slider = child<QSlider>(&dialog, "speed");
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_LT(dialog.tickMs(), 100) << "Up gives shorter pauses";
    const int before = dialog.tickMs();
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, 2));
    EXPECT_LT(dialog.tickMs(), before) << "and so does a click at the top";
    dialog.hide();
}

TEST_F(FallingWordsTest, TheThreadPacesTicksAndStopsWithTheWindow) {
    setRows(numberedRows(3));
    quiz().speed = 10;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    auto dialog = std::make_unique<FallingWordsDialog>(run, m_settings);
    dialog->resize(600, 480);
    dialog->show();
    QApplication::processEvents();
    dialog->clickArea(QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->words().empty(); }, 10000))
        << "ticks arrived from the thread";
    dialog.reset(); // joins the thread
}

} // namespace
} // namespace lexicor::test
