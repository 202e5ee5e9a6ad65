#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "games/EntryChangeDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "games/TableQuizDialog.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"
#include "support/TypeAhead.h"

namespace lexicor::test {
namespace {

class TableQuizTest : public QuizWindowTest {
protected:
    static QLineEdit* field(QWidget* dialog) { return child<QLineEdit>(dialog, "answer"); }
    static void type(QWidget* dialog, const QString& text) {
        QTest::keyClicks(field(dialog), text);
        QTest::keyClick(field(dialog), Qt::Key_Return);
    }
    static QStringList rows(const TableQuizDialog& dialog) {
        QStringList result;
        for (int row = 0; row < dialog.rowCount(); ++row)
            result << dialog.cellText(row, 0) + u'|' + dialog.cellText(row, 1);
        return result;
    }
};

TEST_F(TableQuizTest, WholeQuizCorrectsThePassAndAsksTheWrongWordsAgain) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}, {u"ord2", u"word2"}});
    quiz().requiz = 1;
    quiz().requizMax = false;
    m_prompter.answer(MessageAnswer::Ok); // "Alla ord var rätt."
    QString scoreBehindMessage;
    m_prompter.onMessage([&](const MessageRequest& request) {
        scoreBehindMessage = labelText(request.owner, "1095");
    });

    const auto onQuiz = whenModal<TableQuizDialog>([&](TableQuizDialog* dialog) {
        EXPECT_TRUE(dialog->heightResizable());
        EXPECT_EQ(rows(*dialog), (QStringList{u"ord0|"_qs, u"ord1|"_qs, u"ord2|"_qs}));
        type(dialog, u"word0"_qs);
        type(dialog, u" fel "_qs);
        EXPECT_EQ(dialog->position(), 2);
        child<QPushButton>(dialog, "correct")->click(); // the last row left empty

        const QuizRun& run = dialog->run();
        EXPECT_EQ(run.items()[1].answers, (std::vector<std::u16string>{u"fel"}));
        EXPECT_EQ(run.items()[2].answers, (std::vector<std::u16string>{u""}));
        EXPECT_TRUE(dialog->corrected());
        EXPECT_EQ(rows(*dialog), (QStringList{u"ord1|word1"_qs, u"ord2|word2"_qs}));
        EXPECT_EQ(labelText(dialog, "question"), u"2 fel."_qs);
        EXPECT_EQ(labelText(dialog, "1095"), u"1 rätt av 3."_qs);
        auto* go = child<QPushButton>(dialog, "answerButton");
        EXPECT_EQ(go->text(), u"Fort&sätt"_qs);
        EXPECT_FALSE(field(dialog)->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "correct")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(dialog, "edit")->isEnabled());
        EXPECT_EQ(m_sounds.played().size(), 1);
        EXPECT_TRUE(m_sounds.played()[0].endsWith(u"wrong.wav"_qs));

        QTest::keyClick(go, Qt::Key_Return);
        EXPECT_FALSE(dialog->corrected());
        EXPECT_EQ(go->text(), u"&Svara"_qs);
        EXPECT_TRUE(field(dialog)->isEnabled());
        EXPECT_TRUE(child<QPushButton>(dialog, "edit")->isEnabled());
        EXPECT_EQ(labelText(dialog, "1093"), u"Förhör 1 av 1. Omförhör 1."_qs);
        EXPECT_EQ(rows(*dialog), (QStringList{u"ord1|"_qs, u"ord2|"_qs}));

        // Typing in the table finds a row; the answer goes to the row found.
        QTest::keyClicks(child<QWidget>(dialog, "1005"), u"ORD2"_qs);
        EXPECT_EQ(dialog->position(), 1);
        EXPECT_TRUE(labelText(dialog, "question").contains(u"\"ord2\""_qs));
        type(dialog, u"word2"_qs);
        EXPECT_EQ(dialog->position(), 0) << "after the last row comes the first";
        type(dialog, u"word1"_qs);
        child<QPushButton>(dialog, "correct")->click();
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 3 glosor. Av 5 svar är 3 rätt (60%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::table, m_history, m_settings, std::nullopt, nullptr);

    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
    const auto messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Alla ord var rätt."_qs);
    EXPECT_EQ(scoreBehindMessage, u"3 rätt av 5."_qs) << "the score counts the pass corrected";
    EXPECT_EQ(m_sounds.played().size(), 2);
    EXPECT_TRUE(m_sounds.played()[1].endsWith(u"right.wav"_qs));
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
    EXPECT_FALSE(m_history.current().isFlagged(0, 2));
}

TEST_F(TableQuizTest, WhatTheCorrectionShows) {
    struct Case {
        const char* name;
        bool showAnswer;
        bool showAll;
        QString typed[2];
        QStringList correction; // empty: the next pass starts at once
        QString questionLine;
        int messages;
    };
    const Case cases[] = {
        {"one wrong",
         true,
         false,
         {u"word0"_qs, u"fel"_qs},
         {u"ord1|hund * vovve"_qs},
         u"1 fel."_qs,
         0},
        {"wrong but answers hidden", false, false, {u"word0"_qs, u"fel"_qs}, {}, {}, 0},
        {"all right, one of several",
         true,
         true,
         {u"word0"_qs, u"vovve"_qs},
         {u"--- Rätta svar med synonymer ---|--- Rätta svar med synonymer ---"_qs,
          u"ord1|hund * vovve"_qs},
         u"Alla ord var rätt."_qs,
         0},
        {"all right, synonyms not asked for", true, false, {u"word0"_qs, u"vovve"_qs}, {}, {}, 1},
        {"wrong and one of several",
         true,
         true,
         {u"fel"_qs, u"hund"_qs},
         {u"ord0|word0"_qs, u"--- Rätta svar med synonymer ---|--- Rätta svar med synonymer ---"_qs,
          u"ord1|hund * vovve"_qs},
         u"1 fel."_qs,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows({{u"ord0", u"word0"}, {u"ord1", u"hund * vovve"}});
        quiz().showAnswer = c.showAnswer;
        quiz().showAnswerIfOneCorrect = c.showAll;
        quiz().quizNumber = 2;
        ScriptedPrompter local;
        ScopedOverride<Prompter> useLocal(local);
        for (int i = 0; i < c.messages; ++i)
            local.answer(MessageAnswer::Ok);
        QuizRun run(m_history, quiz(), 0, Random::instance());
        TableQuizDialog dialog(run, m_settings);
        dialog.show();
        type(&dialog, c.typed[0]);
        type(&dialog, c.typed[1]);
        child<QPushButton>(&dialog, "correct")->click();

        EXPECT_EQ(dialog.corrected(), !c.correction.isEmpty());
        if (c.correction.isEmpty()) {
            EXPECT_EQ(run.pass(), 2) << "the next pass began at once";
            EXPECT_EQ(rows(dialog), (QStringList{u"ord0|"_qs, u"ord1|"_qs}));
        } else {
            EXPECT_EQ(rows(dialog), c.correction);
            EXPECT_EQ(labelText(&dialog, "question"), c.questionLine);
            EXPECT_TRUE(field(&dialog)->text().isEmpty()) << "no typed answer stays beside it";
        }
        EXPECT_EQ(local.messages().size(), std::size_t(c.messages));
        EXPECT_TRUE(local.problems().isEmpty());
        dialog.hide();
    }
}

TEST_F(TableQuizTest, LearningModeFillsEveryRowSoCorrectingAtOnceIsAllRight) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"hund * vovve [talspråk]"}});
    quiz().learning = true;
    m_prompter.answer(MessageAnswer::Ok);
    QuizRun run(m_history, quiz(), 0, Random::instance());
    TableQuizDialog dialog(run, m_settings);
    dialog.show();
    EXPECT_EQ(rows(dialog), (QStringList{u"ord0|word0"_qs, u"ord1|hund * vovve [talspråk]"_qs}));
    EXPECT_EQ(field(&dialog)->selectedText(), u"word0"_qs);
    child<QPushButton>(&dialog, "correct")->click();
    EXPECT_EQ(run.rightCount(), 2);
    EXPECT_TRUE(dialog.finished());
}

TEST_F(TableQuizTest, RequizAtOnceDoesNotHoldTheTableBack) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    quiz().requiz = 2;
    quiz().quizNumber = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    TableQuizDialog dialog(run, m_settings);
    dialog.show();
    child<QPushButton>(&dialog, "correct")->click();
    EXPECT_EQ(run.wrongCount(), 2);
    EXPECT_EQ(run.pass(), 2);
    EXPECT_EQ(run.requizPass(), 0);
    child<QPushButton>(&dialog, "correct")->click();
    EXPECT_TRUE(dialog.finished());
}

TEST_F(TableQuizTest, EditingAnEntryShowsInTheTableAndTheAnswersAreKept) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    TableQuizDialog dialog(run, m_settings);
    dialog.show();
    type(&dialog, u"word0"_qs);
    EXPECT_EQ(dialog.position(), 1);
    const auto onEdit = whenModal<EntryChangeDialog>([&](EntryChangeDialog* edit) {
        child<QLineEdit>(edit, "field1008")->setText(u"ordet"_qs);
        child<QPushButton>(edit, "change")->click();
        child<QPushButton>(edit, "close")->click();
    });
    child<QPushButton>(&dialog, "edit")->click();
    EXPECT_EQ(rows(dialog), (QStringList{u"ord0|word0"_qs, u"ordet|"_qs}));
    EXPECT_TRUE(labelText(&dialog, "question").contains(u"\"ordet\""_qs));
    dialog.hide();
}

TEST_F(TableQuizTest, AnAnswerTypedButNotTakenStaysInItsRow) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}, {u"ord2", u"word2"}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    TableQuizDialog dialog(run, m_settings);
    dialog.show();
    auto* table = child<QuizTableView>(&dialog, "1005");

    // Leaving the row by the mouse keeps what was typed there.
    QTest::keyClicks(field(&dialog), u"word0"_qs);
    table->selectRow(2);
    EXPECT_EQ(rows(dialog), (QStringList{u"ord0|word0"_qs, u"ord1|"_qs, u"ord2|"_qs}));
    EXPECT_EQ(field(&dialog)->text(), QString());

    // Up and Down in the field go through the rows.
    QTest::keyClicks(field(&dialog), u"word2"_qs);
    QTest::keyClick(field(&dialog), Qt::Key_Up);
    EXPECT_EQ(dialog.position(), 1);
    QTest::keyClick(field(&dialog), Qt::Key_Down);
    EXPECT_EQ(field(&dialog)->text(), u"word2"_qs);
    QTest::keyClick(field(&dialog), Qt::Key_Up);

    // Correcting takes the answer still being typed in the current row.
    m_prompter.answer(MessageAnswer::Ok); // "Alla ord var rätt."
    QTest::keyClicks(field(&dialog), u"word1"_qs);
    child<QPushButton>(&dialog, "correct")->click();
    EXPECT_EQ(run.rightCount(), 3);
    EXPECT_TRUE(dialog.finished());
}

TEST_F(TableQuizTest, TypingInTheTableFindsTheNextRowThatBeginsSo) {
    setRows({{u"äpple", u"apple"},
             {u"Banan", u"banana"},
             {u"björn", u"bear"},
             {u"ört", u"herb"},
             {u"bi", u"bee"}});
    struct Case {
        int from;
        QString typed;
        int row;
    };
    const Case cases[] = {
        {0, u"b"_qs, 1},  {1, u"b"_qs, 2},  {4, u"b"_qs, 1},   {1, u"bb"_qs, 4},
        {0, u"bj"_qs, 2}, {2, u"bj"_qs, 2}, {0, u"BAN"_qs, 1}, {0, u"Ö"_qs, 3},
        {3, u"Ä"_qs, 0},  {1, u"x"_qs, 1},  {0, u"bx"_qs, 1},
    };
    QuizRun run(m_history, quiz(), 0, Random::instance());
    TableQuizDialog dialog(run, m_settings);
    dialog.show();
    auto* table = child<QuizTableView>(&dialog, "1005");
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(100);
    const TypeAhead* typeAhead = table->findChild<TypeAhead*>();
    ASSERT_TRUE(typeAhead);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " from " + std::to_string(c.from));
        table->selectRow(c.from);
        // The pause after the typing interval starts every search afresh.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !typeAhead->isGathering(); }));
        QTest::keyClicks(table, c.typed);
        EXPECT_EQ(table->currentRow(), c.row);
        EXPECT_EQ(dialog.position(), c.row);
    }
    QApplication::setKeyboardInputInterval(interval);
    dialog.hide();
}

} // namespace
} // namespace lexicor::test
