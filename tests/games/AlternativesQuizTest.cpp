#include <set>

#include <QKeyEvent>
#include <QPushButton>

#include "games/AlternativesQuizDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

// The alternatives' texts in the order of the keys 1 to 4.
const char* const kAlternativeNames[4] = {"1147", "1149", "1750", "1148"};

class AlternativesQuizTest : public QuizWindowTest {
protected:
    // The alternative (0 to 3) showing the entry of the word asked, or -1.
    static int rightAlternative(const AlternativesQuizDialog& dialog, const QuizRun& run) {
        const int entry =
            run.entryIndices()[std::size_t(run.sequence()[std::size_t(dialog.position())])];
        for (int k = 0; k < 4; ++k) {
            if (dialog.alternatives()[std::size_t(k)] == entry)
                return k;
        }
        return -1;
    }
    static void key(QWidget* target, QEvent::Type type, int k, bool autoRepeat = false,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, Qt::Key_1 + k, modifiers, QString::number(k + 1), autoRepeat);
        QApplication::sendEvent(target, &event);
    }
    static void press(QWidget* target, int k) {
        key(target, QEvent::KeyPress, k);
        key(target, QEvent::KeyRelease, k);
    }
};

TEST_F(AlternativesQuizTest, WholeQuizByKeysWithAWrongChoiceAskedAgainAtOnce) {
    setRows(numberedRows(6));
    quiz().requiz = 2;
    m_prompter.answer(MessageAnswer::Ok); // the wrong choice's message

    std::vector<std::array<int, 4>> shown;
    const auto onQuiz = whenModal<AlternativesQuizDialog>([&](AlternativesQuizDialog* dialog) {
        QuizRun& run = dialog->run();
        // The keys go to the focused button first and reach the window from there.
        QWidget* focus = dialog->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_NE(focus, dialog);
        for (int step = 0; step < 7; ++step) {
            SCOPED_TRACE(step);
            shown.push_back(dialog->alternatives());
            const std::set<int> distinct(shown.back().begin(), shown.back().end());
            EXPECT_EQ(distinct.size(), 4u);
            const int right = rightAlternative(*dialog, run);
            ASSERT_GE(right, 0);
            const int wordNumber[] = {1, 2, 2, 3, 4, 5, 6};
            EXPECT_EQ(labelText(dialog, "1094"),
                      QStringLiteral("Glosa %1 av 6.").arg(wordNumber[step]));
            // The second word is first answered wrong, so it comes again at once.
            const int choice = step == 1 ? (right + 1) % 4 : right;
            const int position = dialog->position();
            const QString text = dialog->alternativeText(choice);
            press(focus, choice);
            if (step == 1) {
                EXPECT_EQ(dialog->position(), position);
                EXPECT_EQ(run.items()[std::size_t(run.sequence()[std::size_t(position)])].answers,
                          (std::vector<std::u16string>{toU16(text)}));
            }
        }
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 6 glosor. Av 7 svar är 6 rätt (86%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::alternatives, m_history, m_settings, std::nullopt, nullptr);

    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_NE(shown[1], shown[2]) << "a new set of alternatives for the word asked again";
    const auto messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(u"Fel. Rätt svar är:\n\nword1"_qs));
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
}

TEST_F(AlternativesQuizTest, KeysChooseOnReleaseOnlyOncePerPress) {
    setRows(numberedRows(5));
    quiz().quizNumber = 10;
    quiz().playRight = quiz().playWrong = false;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    AlternativesQuizDialog dialog(run, m_settings);
    dialog.show();
    auto answers = [&] { return run.rightCount() + run.wrongCount(); };
    auto asked = [&] { return std::size_t(run.sequence()[std::size_t(dialog.position())]); };

    key(&dialog, QEvent::KeyPress, 0);
    EXPECT_EQ(answers(), 0) << "pressing alone chooses nothing";
    key(&dialog, QEvent::KeyPress, 0, true);
    key(&dialog, QEvent::KeyRelease, 0, true);
    EXPECT_EQ(answers(), 0) << "the repeats of a held key";
    key(&dialog, QEvent::KeyRelease, 0);
    EXPECT_EQ(answers(), 1);

    key(&dialog, QEvent::KeyRelease, 2);
    EXPECT_EQ(answers(), 1) << "a release whose press went elsewhere";

    const QString fourth = dialog.alternativeText(3);
    std::size_t item = asked();
    key(&dialog, QEvent::KeyPress, 3, false, Qt::KeypadModifier);
    key(&dialog, QEvent::KeyRelease, 3, false, Qt::KeypadModifier);
    EXPECT_EQ(answers(), 2);
    EXPECT_EQ(run.items()[item].answers.back(), toU16(fourth)) << "the keypad's 4";

    key(&dialog, QEvent::KeyPress, 1, false, Qt::ControlModifier);
    key(&dialog, QEvent::KeyRelease, 1, false, Qt::ControlModifier);
    EXPECT_EQ(answers(), 2) << "Ctrl+2 is no choice";

    const QString second = dialog.alternativeText(1);
    item = asked();
    QTest::mouseClick(child<QWidget>(&dialog, "1149"), Qt::LeftButton);
    EXPECT_EQ(answers(), 3);
    EXPECT_EQ(run.items()[item].answers.back(), toU16(second)) << "a click on the second text";
    dialog.hide();
}

TEST_F(AlternativesQuizTest, FourEntriesAlwaysShowAllFourAndEqualAnswersAreBothRight) {
    setRows({{u"ord0", u"same"}, {u"ord1", u"same"}, {u"ord2", u"word2"}, {u"ord3", u"word3"}});
    quiz().quizNumber = 20;
    quiz().playRight = quiz().playWrong = false;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    AlternativesQuizDialog dialog(run, m_settings);
    dialog.show();
    for (int step = 0; step < 40; ++step) {
        const std::set<int> entries(dialog.alternatives().begin(), dialog.alternatives().end());
        ASSERT_EQ(entries, (std::set<int>{0, 1, 2, 3}));
        const bool askedSame = dialog.position() <= 1;
        int k = 0;
        while (dialog.alternativeText(k) != u"same"_qs)
            ++k;
        const int wrongBefore = run.wrongCount();
        dialog.choose(k);
        EXPECT_EQ(run.wrongCount(), wrongBefore + (askedSame ? 0 : 1));
    }
    EXPECT_EQ(run.rightCount(), 20);
    dialog.hide();
}

TEST_F(AlternativesQuizTest, ALongAnswerKeepsToOneLineAndIsChosenWhole) {
    const QString longAnswer = u"an extraordinarily long answer that never ends in the window, "
                               u"however wide the window is made by its user"_qs;
    setRows({{u"lång", toU16(longAnswer)},
             {u"ord1", u"word1"},
             {u"ord2", u"word2"},
             {u"ord3", u"word3"}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    AlternativesQuizDialog dialog(run, m_settings);
    dialog.show();
    const int k = rightAlternative(dialog, run);
    ASSERT_GE(k, 0);
    auto* label = child<AlternativeText>(&dialog, kAlternativeNames[k]);
    EXPECT_EQ(dialog.alternativeText(k), longAnswer);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), longAnswer);
    dialog.choose(k);
    EXPECT_EQ(run.rightCount(), 1);
    dialog.hide();
}

TEST_F(AlternativesQuizTest, AWordWithoutAnAnswerIsNotAskedAgainAtOnce) {
    setRows({{u"ärlig", u""}, {u"ord1", u"word1"}, {u"ord2", u"word2"}, {u"ord3", u"word3"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    AlternativesQuizDialog dialog(run, m_settings);
    dialog.show();
    dialog.choose(rightAlternative(dialog, run));
    EXPECT_EQ(run.wrongCount(), 1) << "an empty answer is never right";
    EXPECT_EQ(dialog.position(), 1);
    dialog.choose((rightAlternative(dialog, run) + 1) % 4);
    EXPECT_EQ(dialog.position(), 1) << "a word with an answer is asked again";
    dialog.hide();
}

TEST_F(AlternativesQuizTest, ThreeEntriesEndTheQuizAtOnce) {
    setRows(numberedRows(3));
    QuizRun run(m_history, quiz(), 0, Random::instance());
    AlternativesQuizDialog dialog(run, m_settings);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.finished());
    EXPECT_EQ(run.rightCount() + run.wrongCount(), 0);
}

} // namespace
} // namespace lexicor::test
