#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include "games/HangmanDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

class HangmanTest : public QuizWindowTest {
protected:
    static void tryLetters(QWidget* dialog, const QString& letters) {
        auto* field = child<QLineEdit>(dialog, "1152");
        QTest::keyClicks(field, letters);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(HangmanTest, TriesRevealLettersAndOneMissingLetterFailsTheWord) {
    struct Case {
        const char* name;
        std::u16string answer;
        bool ignoreCase;
        QString masked;             // before the first try
        std::vector<QString> tries; // the last one ends the word
        std::vector<QString> shown; // after each try but the last
        std::vector<std::u16string> recorded;
        bool movedOnAsRight;
    };
    const Case cases[] = {
        {"alternatives", u"a * b", false, u"- * -"_qs, {u"ab"_qs}, {}, {u"a * b"}, true},
        {"several tries",
         u"Hus, båt 2",
         false,
         u"---, --- 2"_qs,
         {u"u"_qs, u"s"_qs, u"åHbt"_qs},
         {u"-u-, --- 2"_qs, u"-us, --- 2"_qs},
         {u"Hus, båt 2"},
         true},
        {"case kept apart", u"Hund", false, u"----"_qs, {u"h"_qs}, {}, {u""}, false},
        {"case ignored", u"Hund", true, u"----"_qs, {u"hUND"_qs}, {}, {u"Hund"}, true},
        {"several wrong letters are one wrong answer",
         u"word",
         false,
         u"----"_qs,
         {u"xyz"_qs},
         {},
         {u""},
         false},
        {"wrong and complete at once",
         u"ab",
         false,
         u"--"_qs,
         {u"abx"_qs},
         {},
         {u"", u"ab"},
         false},
        {"a revealed letter again",
         u"aba",
         false,
         u"---"_qs,
         {u"a"_qs, u"ab"_qs},
         {u"a-a"_qs},
         {u"aba"},
         true},
        {"no letters to guess",
         u"1 2 3",
         false,
         u"1 2 3"_qs,
         {u"q"_qs},
         {},
         {u"", u"1 2 3"},
         false},
        {"comments are not asked",
         u"run [verb]",
         false,
         u"---"_qs,
         {u"nur"_qs},
         {},
         {u"run"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows({{u"ord", c.answer}, {u"nästa", u"next"}});
        quiz().ignoreCase = c.ignoreCase;
        quiz().requiz = 2;
        quiz().showAnswer = false;
        QuizRun run(m_history, quiz(), 0, Random::instance());
        HangmanDialog dialog(run, m_settings);
        dialog.show();
        EXPECT_EQ(toQString(dialog.masked()), c.masked);
        for (std::size_t i = 0; i + 1 < c.tries.size(); ++i) {
            tryLetters(&dialog, c.tries[i]);
            EXPECT_EQ(toQString(dialog.masked()), c.shown[i]);
            EXPECT_TRUE(child<QLineEdit>(&dialog, "1152")->text().isEmpty());
            EXPECT_TRUE(run.items()[0].answers.empty());
        }
        tryLetters(&dialog, c.tries.back());
        EXPECT_EQ(run.items()[0].answers, c.recorded);
        // With requiz 2 a failed word is asked again, masked afresh.
        EXPECT_EQ(dialog.position(), c.movedOnAsRight ? 1 : 0);
        if (!c.movedOnAsRight) {
            EXPECT_EQ(toQString(dialog.masked()), c.masked);
        }
        dialog.hide();
    }
}

TEST_F(HangmanTest, ALongAnswerShrinksToShowAllOfItself) {
    const std::u16string longAnswer = u"an extraordinarily long answer that never ends in the "
                                      u"window, however wide the window is made by its user";
    setRows({{u"kort", u"cat"}, {u"lång", longAnswer}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    HangmanDialog dialog(run, m_settings);
    dialog.show();
    auto* view = dialog.findChild<MaskedWordView*>();
    ASSERT_NE(view, nullptr);
    const auto neededHeight = [view] {
        return QFontMetrics(view->wordFont())
            .boundingRect(view->textRect(), Qt::AlignCenter | Qt::TextWordWrap, view->text())
            .height();
    };
    EXPECT_GT(view->wordFont().pointSizeF(), view->font().pointSizeF());
    tryLetters(&dialog, u"cat"_qs);
    ASSERT_EQ(dialog.position(), 1);
    EXPECT_LE(neededHeight(), view->textRect().height());
}

TEST_F(HangmanTest, AWordWithoutAnAnswerSoundsWrongAndMovesOn) {
    setRows({{u"ärlig", u""}, {u"nästa", u"next"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    HangmanDialog dialog(run, m_settings);
    dialog.show();
    tryLetters(&dialog, QString());
    EXPECT_EQ(run.wrongCount(), 1);
    EXPECT_EQ(dialog.position(), 1);
    ASSERT_EQ(m_sounds.played().size(), 1);
    EXPECT_EQ(QFileInfo(m_sounds.played()[0]).fileName(), u"wrong.wav"_qs);
}

TEST_F(HangmanTest, WholeQuizWithSoundsMessagesAndTheResult) {
    setRows({{u"ord0", u"katt"}, {u"ord1", u"hund"}});
    quiz().quizNumber = 2;
    quiz().requiz = 1;
    quiz().requizMax = true;
    quiz().requizNumber = 1;
    m_prompter.answer(MessageAnswer::Ok);

    QStringList captions;
    const auto onQuiz = whenModal<HangmanDialog>([&](HangmanDialog* dialog) {
        const auto step = [&](const QString& letters) {
            captions << labelText(dialog, "1093");
            tryLetters(dialog, letters);
        };
        EXPECT_EQ(toQString(dialog->masked()), u"----"_qs);
        step(u"kat"_qs);
        step(u"hx"_qs); // fails hund: "Rätt svar är: hund"
        EXPECT_EQ(child<HangmanDrawing>(dialog, "drawing")->stage(), 1);
        step(u"hund"_qs); // the requiz pass
        step(u"tak"_qs);
        step(u"d"_qs);
        EXPECT_EQ(toQString(dialog->masked()), u"---d"_qs);
        step(u"hnu"_qs);
    });
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 2 glosor. Av 5 svar är 4 rätt (80%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::hangman, m_history, m_settings, std::nullopt, nullptr);

    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(captions, (QStringList{u"Förhör 1 av 2."_qs, u"Förhör 1 av 2."_qs,
                                     u"Förhör 1 av 2. Omförhör 1 av 1."_qs, u"Förhör 2 av 2."_qs,
                                     u"Förhör 2 av 2."_qs, u"Förhör 2 av 2."_qs}));
    const auto messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Rätt svar är:\n\nhund"_qs);
    QStringList sounds;
    for (const QString& file : m_sounds.played())
        sounds << QFileInfo(file).fileName();
    EXPECT_EQ(sounds, (QStringList{u"right.wav"_qs, u"wrong.wav"_qs, u"right.wav"_qs,
                                   u"right.wav"_qs, u"right.wav"_qs}));
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
}

} // namespace
} // namespace lexicor::test
