#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "games/EntryChangeDialog.h"
#include "games/PairUpDialog.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "qt/ModalDialogs.h"
#include "quiz/QuizRun.h"

namespace lexicor::test {
namespace {

class PairUpTest : public QuizWindowTest {
protected:
    static QStringList rows(const PairUpDialog& dialog) {
        QStringList result;
        for (int row = 0; row < dialog.rowCount(); ++row)
            result << dialog.cellText(row, 0) + u'|' + dialog.cellText(row, 1);
        return result;
    }
    // The row that shows the answer text in column 0.
    static int rowOfAnswer(const PairUpDialog& dialog, const QString& answer) {
        for (int row = 0; row < dialog.rowCount(); ++row)
            if (dialog.cellText(row, 0) == answer)
                return row;
        return -1;
    }
    // Moves an answer to a row by Shift+Up and Shift+Down, as a user does.
    static void moveByKeys(PairUpDialog& dialog, const QString& answer, int to) {
        PairUpTable* table = dialog.table();
        int row = rowOfAnswer(dialog, answer);
        table->selectRow(row);
        for (; row < to; ++row)
            QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        for (; row > to; --row)
            QTest::keyClick(table, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(table->currentRow(), to) << "the moved answer stays selected";
    }
    static QPoint rowCentre(PairUpTable* table, int row) {
        return table->visualRect(table->model()->index(row, 0)).center();
    }
};

TEST_F(PairUpTest, WholeGameByKeysThroughTheCorrectionAndARequizPass) {
    setRows(numberedRows(4));
    quiz().requiz = 1;
    quiz().requizMax = false;
    m_prompter.answer(MessageAnswer::Ok); // "Alla ord var rätt." after the requiz pass

    const auto onQuiz = whenModal<PairUpDialog>([&](PairUpDialog* dialog) {
        ASSERT_EQ(dialog->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(dialog->cellText(row, 1), u"ord%1"_qs.arg(row)) << "words in pass order";
        // Everything in place but the last two, which change places.
        moveByKeys(*dialog, u"word0"_qs, 0);
        moveByKeys(*dialog, u"word1"_qs, 1);
        moveByKeys(*dialog, u"word3"_qs, 2);
        QTest::keyClick(dialog->table(), Qt::Key_Return); // the default button corrects

        ASSERT_TRUE(dialog->corrected());
        EXPECT_EQ(rows(*dialog), (QStringList{u"word2|ord2"_qs, u"word3|ord3"_qs}));
        EXPECT_EQ(dialog->run().items()[2].answers, (std::vector<std::u16string>{u"word3"}));
        EXPECT_EQ(labelText(dialog, "instruction"), u"2 fel."_qs);
        EXPECT_EQ(labelText(dialog, "1095"), u"2 rätt av 4."_qs);
        auto* go = child<QPushButton>(dialog, "correct");
        EXPECT_EQ(go->text(), u"Fort&sätt"_qs);
        EXPECT_FALSE(child<QPushButton>(dialog, "edit")->isEnabled());
        EXPECT_TRUE(m_sounds.played().back().endsWith(u"wrong.wav"_qs));
        // No moving while the correction shows.
        dialog->table()->selectRow(0);
        QTest::keyClick(dialog->table(), Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(rows(*dialog), (QStringList{u"word2|ord2"_qs, u"word3|ord3"_qs}));

        go->click();
        EXPECT_EQ(labelText(dialog, "instruction"),
                  u"Flytta runt orden så de kommer i rätt ordning."_qs);
        EXPECT_EQ(go->text(), u"R&ätta"_qs);
        EXPECT_TRUE(child<QPushButton>(dialog, "edit")->isEnabled());
        EXPECT_EQ(labelText(dialog, "1093"), u"Förhör 1 av 1. Omförhör 1."_qs);
        ASSERT_EQ(dialog->rowCount(), 2);
        moveByKeys(*dialog, u"word2"_qs, 0);
        go->click();
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_EQ(labelText(result, "summary"), u"Totalt 4 glosor. Av 6 svar är 4 rätt (67%)."_qs);
        child<QPushButton>(result, "ok")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::pairUp, m_history, m_settings, std::nullopt, nullptr);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResult);
    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text, u"Alla ord var rätt."_qs);
}

TEST_F(PairUpTest, DraggingAnAnswerOntoAnotherRowSwapsThem) {
    setRows(numberedRows(3));
    QuizRun run(m_history, quiz(), 0, Random::instance());
    PairUpDialog dialog(run, m_settings);
    dialog.show();
    PairUpTable* table = dialog.table();
    QWidget* viewport = table->viewport();
    const QStringList before = rows(dialog);

    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(table, 0));
    QTest::mouseMove(viewport, rowCentre(table, 1));
    EXPECT_TRUE(table->dragging());
    EXPECT_NE(table->findChild<QLabel*>(u"dragImage"_qs), nullptr);
    EXPECT_EQ(table->dropRow(), 1);
    QTest::mouseMove(viewport, rowCentre(table, 2));
    EXPECT_EQ(table->dropRow(), 2);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(table, 2));
    EXPECT_FALSE(table->dragging());
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(dialog.cellText(2, 0), before[0].section(u'|', 0, 0));
    EXPECT_EQ(dialog.cellText(0, 0), before[2].section(u'|', 0, 0));

    // Dropped on its own row or outside the table, nothing moves.
    const QStringList now = rows(dialog);
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(table, 1));
    QTest::mouseMove(viewport, rowCentre(table, 1) + QPoint(0, 4));
    QTest::mouseMove(viewport, rowCentre(table, 1) + QPoint(8, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCentre(table, 1));
    const QPoint outside(viewport->width() / 2, viewport->height() + 40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCentre(table, 0));
    QTest::mouseMove(viewport, outside);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, outside);
    EXPECT_EQ(rows(dialog), now);
    dialog.hide();
}

TEST_F(PairUpTest, EqualAnswersAreRightEitherWayAndOneWordIsAlwaysRight) {
    struct Case {
        const char* name;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"two words, one answer", {{u"ord0", u"same"}, {u"ord1", u"same"}}},
        {"a pass of one word", {{u"ord0", u"word0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRows(c.rows);
        ScriptedPrompter local;
        ScopedOverride<Prompter> useLocal(local);
        local.answer(MessageAnswer::Ok);
        QuizRun run(m_history, quiz(), 0, Random::instance());
        PairUpDialog dialog(run, m_settings);
        dialog.show();
        child<QPushButton>(&dialog, "correct")->click();
        EXPECT_EQ(run.wrongCount(), 0);
        EXPECT_TRUE(dialog.finished());
        EXPECT_TRUE(local.problems().isEmpty());
    }
}

TEST_F(PairUpTest, RequizAtOnceOrHiddenAnswersGoStraightOn) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    quiz().requiz = 2;
    quiz().quizNumber = 2;
    quiz().showAnswer = false;
    Random::instance().seed(seedForFirstDraw(1)); // the first answer moves down: both wrong
    QuizRun run(m_history, quiz(), 0, Random::instance());
    PairUpDialog dialog(run, m_settings);
    dialog.show();
    EXPECT_EQ(rows(dialog), (QStringList{u"word1|ord0"_qs, u"word0|ord1"_qs}));
    child<QPushButton>(&dialog, "correct")->click();
    EXPECT_FALSE(dialog.corrected());
    EXPECT_EQ(run.wrongCount(), 2);
    EXPECT_EQ(run.pass(), 2);
    EXPECT_EQ(run.requizPass(), 0);
    dialog.hide();
}

TEST_F(PairUpTest, TypingFindsAnAnswerAndEditChangesThePassFirstWord) {
    setRows({{u"ord0", u"äpple"}, {u"ord1", u"banan"}, {u"ord2", u"björn"}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    PairUpDialog dialog(run, m_settings);
    dialog.show();
    QTest::keyClicks(dialog.table(), u"bj"_qs);
    EXPECT_EQ(dialog.cellText(dialog.table()->currentRow(), 0), u"björn"_qs);
    EXPECT_EQ(labelText(&dialog, "1093"), u"Förhör 1 av 1."_qs);

    const auto onEdit = whenModal<EntryChangeDialog>([&](EntryChangeDialog* edit) {
        EXPECT_EQ(child<QLineEdit>(edit, "field1008")->text(), u"ord0"_qs);
        child<QLineEdit>(edit, "field1008")->setText(u"ordet"_qs);
        child<QPushButton>(edit, "change")->click();
        child<QPushButton>(edit, "close")->click();
    });
    child<QPushButton>(&dialog, "edit")->click();
    EXPECT_EQ(dialog.cellText(0, 1), u"ordet"_qs);
    dialog.hide();
}

} // namespace
} // namespace lexicor::test
