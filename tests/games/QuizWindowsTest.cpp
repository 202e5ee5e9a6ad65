#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "games/EntryChangeDialog.h"
#include "games/QuizDialog.h"
#include "games/QuizDialogFactory.h"
#include "games/QuizWindowFixtures.h"
#include "games/ResultDialog.h"
#include "games/RunQuiz.h"
#include "games/SelfTestDialog.h"
#include "games/StandardQuizDialog.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "qt/ModalDialogs.h"
#include "qt/TabOrder.h"
#include "quiz/QuizRun.h"
#include "resources/LanguageModule.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

// Types an answer into the standard quiz and presses Enter.
void answerWith(QWidget* dialog, const QString& text) {
    auto* field = child<QLineEdit>(dialog, "answer");
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString question(QWidget* dialog) {
    return labelText(dialog, "question");
}

class StandardQuizTest : public QuizWindowTest {};

TEST_F(StandardQuizTest, WholeQuizWithRequizPassEndsInResultThatFlagsAsOneUndoStep) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}, {u"ord2", u"word2", {}, true}});
    quiz().quizNumber = 2;
    quiz().requiz = 1;
    quiz().requizMax = true;
    quiz().requizNumber = 1;
    m_prompter.answer(MessageAnswer::Ok); // the wrong answer's message

    QStringList captions;
    QStringList questions;
    bool sawResultDialog = false;
    const auto onQuiz = whenModal<StandardQuizDialog>([&](StandardQuizDialog* dialog) {
        const auto step = [&](const QString& answer) {
            captions << labelText(dialog, "1093") + u' ' + labelText(dialog, "1094");
            questions << question(dialog);
            answerWith(dialog, answer);
        };
        step(QStringLiteral("word0"));
        step(QStringLiteral("fel"));
        step(QStringLiteral("word2"));
        EXPECT_EQ(labelText(dialog, "1095"), QStringLiteral("2 rätt av 3."));
        step(QStringLiteral("word1")); // the requiz pass
        step(QStringLiteral("word0"));
        step(QStringLiteral("word1"));
        step(QStringLiteral("  word2 "));
    });
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResultDialog = true;
        EXPECT_FALSE(result->duringQuiz());
        EXPECT_EQ(labelText(result, "summary"),
                  QStringLiteral("Totalt 3 glosor. Av 7 svar är 6 rätt (86%)."));
        // ord0 100 % is flagged; ord1 67 % stays; ord2 was flagged already.
        EXPECT_EQ(labelText(result, "flagSummary"), QStringLiteral("1 glosor kommer att flaggas."));
        child<QPushButton>(result, "ok")->click();
    });
    const int undoBefore = m_history.undoCount();
    const QuizOutcome outcome =
        runQuiz(QuizKind::standard, m_history, m_settings, std::nullopt, nullptr);

    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.finished);
    EXPECT_TRUE(sawResultDialog);
    EXPECT_EQ(captions,
              (QStringList{u"Förhör 1 av 2. Glosa 1 av 3."_qs, u"Förhör 1 av 2. Glosa 2 av 3."_qs,
                           u"Förhör 1 av 2. Glosa 3 av 3."_qs,
                           u"Förhör 1 av 2. Omförhör 1 av 1. Glosa 1 av 1."_qs,
                           u"Förhör 2 av 2. Glosa 1 av 3."_qs, u"Förhör 2 av 2. Glosa 2 av 3."_qs,
                           u"Förhör 2 av 2. Glosa 3 av 3."_qs}));
    EXPECT_TRUE(questions[3].contains(u"\"ord1\""_qs)) << questions[3].toStdString();

    const auto messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u"Fel. Rätt svar är:\n\nword1\n\nDu svarade:\n\nfel"_qs);
    EXPECT_TRUE(messages[0].silent); // the wrong sound plays instead of the box's
    EXPECT_EQ(messages[0].caption, u"Lexicor"_qs);

    ASSERT_EQ(m_sounds.played().size(), 7);
    EXPECT_TRUE(m_sounds.played()[1].endsWith(u"wrong.wav"_qs));
    EXPECT_EQ(m_sounds.played().filter(u"right.wav"_qs).size(), 6);

    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_FALSE(m_history.current().isFlagged(0, 1));
    EXPECT_TRUE(m_history.current().isFlagged(0, 2));
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.selectEntries, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_history.undoCount(), undoBefore + 1);
    m_history.undo();
    EXPECT_FALSE(m_history.current().isFlagged(0, 0));
    EXPECT_TRUE(m_history.current().isSaved());
}

TEST_F(StandardQuizTest, WrongAnswerWithRequizAtOnceAsksAgainAndSkipMovesOn) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    quiz().playWrong = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    StandardQuizDialog dialog(run, m_settings);
    dialog.show();

    answerWith(&dialog, QStringLiteral("fel"));
    EXPECT_EQ(dialog.position(), 0);
    EXPECT_TRUE(question(&dialog).contains(u"ord0"_qs));
    EXPECT_TRUE(child<QLineEdit>(&dialog, "answer")->text().isEmpty());
    EXPECT_TRUE(m_sounds.played().isEmpty());

    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        EXPECT_TRUE(result->duringQuiz());
        child<QPushButton>(result, "cancel")->click();
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "result"), Qt::LeftButton);
    EXPECT_TRUE(sawResult);

    QTest::mouseClick(child<QPushButton>(&dialog, "skip"), Qt::LeftButton);
    EXPECT_EQ(dialog.position(), 1);
    EXPECT_EQ(run.wrongCount(), 1);
    EXPECT_EQ(run.items()[0].answers, (std::vector<std::u16string>{u"fel"}));
    dialog.hide();
}

TEST_F(StandardQuizTest, LearningModeFillsTheExpectedTextSoEnterAnswersRight) {
    setRows({{u"ord0", u"hund * vovve [talspråk]"}});
    quiz().learning = true;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    StandardQuizDialog dialog(run, m_settings);
    dialog.show();
    auto* field = child<QLineEdit>(&dialog, "answer");
    EXPECT_EQ(field->text(), u"hund * vovve [talspråk]"_qs);
    EXPECT_EQ(field->selectedText(), field->text());

    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_TRUE(dialog.finished());
}

TEST_F(StandardQuizTest, EmptyAnswerShowsOnlyTheRightAnswerAndUnsilencedBoxWhenSoundIsOff) {
    setRows({{u"ord0", u"word0"}});
    quiz().playWrong = false;
    m_prompter.answer(MessageAnswer::Ok);
    QuizRun run(m_history, quiz(), 0, Random::instance());
    StandardQuizDialog dialog(run, m_settings);
    dialog.show();
    QTest::keyClick(child<QLineEdit>(&dialog, "answer"), Qt::Key_Return);

    ASSERT_EQ(m_prompter.messages().size(), 1u);
    EXPECT_EQ(m_prompter.messages()[0].text, u"Rätt svar är:\n\nword0"_qs);
    EXPECT_FALSE(m_prompter.messages()[0].silent);
    EXPECT_EQ(run.items()[0].answers, (std::vector<std::u16string>{u""}));
}

TEST_F(StandardQuizTest, CancelAsksFirstAndACancelledQuizStillShowsItsResult) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    m_prompter.answer(MessageAnswer::No).answer(MessageAnswer::Yes);
    QWidget mainWindow;
    mainWindow.show();
    const auto onQuiz = whenModal<StandardQuizDialog>([&](StandardQuizDialog* dialog) {
        EXPECT_FALSE(mainWindow.isVisible());
        answerWith(dialog, QStringLiteral("word0"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible()); // No keeps the quiz running
        EXPECT_FALSE(dialog->cancelledByUser());
        dialog->close(); // the close box asks as Cancel does
        EXPECT_TRUE(dialog->cancelledByUser());
    });
    bool sawResult = false;
    const auto onResult = whenModal<ResultDialog>([&](ResultDialog* result) {
        sawResult = true;
        child<QPushButton>(result, "cancel")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::standard, m_history, m_settings, std::nullopt, &mainWindow);

    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(sawResult);
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(m_history.current().isSaved());
    const auto messages = m_prompter.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, u"Vill du verkligen avsluta förhöret?"_qs);
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages[0].defaultButton, MessageAnswer::Cancel);
}

TEST_F(StandardQuizTest, EditingTheEntryJudgesEveryAnswerAgainAsOneUndoStepPerChange) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    quiz().requiz = 2;
    quiz().showAnswer = false;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    StandardQuizDialog dialog(run, m_settings);
    dialog.show();
    answerWith(&dialog, QStringLiteral("hund"));
    EXPECT_EQ(labelText(&dialog, "1095"), u"0 rätt av 1."_qs);

    const int undoBefore = m_history.undoCount();
    const auto onEdit = whenModal<EntryChangeDialog>([&](EntryChangeDialog* edit) {
        EXPECT_EQ(child<QComboBox>(edit, "entries")->currentText(), u"ord0 - word0 - "_qs);
        auto* word2 = child<QLineEdit>(edit, "field1010");
        word2->setText(u" hund*vovve "_qs);
        child<QPushButton>(edit, "change")->click();
        EXPECT_EQ(child<QComboBox>(edit, "entries")->currentText(), u"ord0 - hund * vovve - "_qs);
        word2->clear(); // an empty word changes nothing
        child<QPushButton>(edit, "change")->click();
        child<QPushButton>(edit, "close")->click();
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "edit"), Qt::LeftButton);

    EXPECT_EQ(m_history.current().word(0, 1), u"hund * vovve");
    EXPECT_EQ(m_history.undoCount(), undoBefore + 1);
    EXPECT_EQ(run.rightCount(), 1);
    EXPECT_EQ(run.wrongCount(), 0);
    EXPECT_EQ(labelText(&dialog, "1095"), u"1 rätt av 1."_qs);
}

TEST_F(StandardQuizTest, WindowKeepsItsHeightAndRemembersItsWidth) {
    setRows({{u"ord0", u"word0"}});
    quiz().allowChanges = false;
    quiz().windowWidthOf(QuizKind::standard) = 0;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    {
        StandardQuizDialog dialog(run, m_settings);
        dialog.show();
        EXPECT_FALSE(child<QPushButton>(&dialog, "edit")->isEnabled());
        EXPECT_EQ(dialog.size(), dialog.designedSize()); // 0 keeps the designed width
        EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
        dialog.resize(dialog.width() + 150, dialog.height());
        EXPECT_EQ(quiz().windowWidthOf(QuizKind::standard), dialog.designedSize().width() + 150);
        EXPECT_EQ(quiz().windowHeightOf(QuizKind::standard), 0);
        dialog.hide();
    }
    quiz().windowHeightOf(QuizKind::standard) = 900;
    StandardQuizDialog again(run, m_settings);
    again.initialise();
    EXPECT_EQ(again.width(), again.designedSize().width() + 150);
    EXPECT_EQ(again.height(), again.designedSize().height());
}

TEST_F(StandardQuizTest, TheDialogFontForQuizWindowsOnlyReachesTheQuizButNotItsResult) {
    setRows({{u"ord0", u"word0"}});
    m_settings.misc.useOtherFont = true;
    m_settings.misc.useOtherFontQuizOnly = true;
    m_settings.misc.fontName = u"DejaVu Serif";
    m_settings.misc.fontSize = 17;
    QuizRun run(m_history, quiz(), 0, Random::instance());
    StandardQuizDialog dialog(run, m_settings);
    dialog.initialise();
    EXPECT_EQ(dialog.font().pointSize(), 17);
    EXPECT_EQ(child<QLineEdit>(&dialog, "answer")->font().pointSize(), 17);
    ResultDialog result(run, m_settings, true, &dialog);
    EXPECT_NE(child<QWidget>(&result, "list")->font().pointSize(), 17);
}

// A large dialog font and a question that wraps must not squeeze the lines of a
// window whose height is fixed.
TEST_F(StandardQuizTest, FixedHeightWindowsLeaveRoomForEveryLineInALargeFont) {
    setRows({{u"sjuksköterskeutbildningen", u"the nursing education programme"},
             {u"realisationsvinstbeskattning", u"capital gains taxation"},
             {u"nationalencyklopedin", u"the national encyclopaedia"},
             {u"ögonblick", u"moment"}});
    m_settings.misc.useOtherFont = true;
    m_settings.misc.useOtherFontQuizOnly = true;
    m_settings.misc.fontName = u"DejaVu Sans";
    m_settings.misc.fontSize = 16;
    for (const QuizKind kind : {QuizKind::standard, QuizKind::selfTest, QuizKind::alternatives,
                                QuizKind::hangman, QuizKind::wordBattle}) {
        QuizRun run(m_history, quiz(), 0, Random::instance());
        const std::unique_ptr<QuizDialog> dialog = createQuizDialog(kind, run, m_settings, nullptr);
        dialog->show();
        QApplication::processEvents();
        ASSERT_FALSE(dialog->heightResizable());
        for (const char* name : {"question", "1093", "1094", "1095"}) {
            const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
            if (!label || !label->isVisible())
                continue;
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            EXPECT_GE(label->height(), needed) << "quiz " << int(kind) << ", " << name;
        }
        EXPECT_EQ(quiz().windowWidthOf(kind), 0) << "growing to fit is no width to remember";
        dialog->hide();
    }
}

// The question lines and word tables had widths fixed in pixels, so with a large
// desktop font the window grew only by its buttons and cut the words short.
TEST_F(StandardQuizTest, EveryQuizWindowWidensWithTheDesktopFont) {
    setRows({{u"hus", u"house"}, {u"bil", u"car"}, {u"katt", u"cat"}, {u"hund", u"dog"}});
    const QFont desktop = QApplication::font();
    const auto widthAt = [&](QuizKind kind, int points) {
        QFont font(u"DejaVu Sans"_qs);
        font.setPointSize(points);
        QApplication::setFont(font);
        QuizRun run(m_history, quiz(), 0, Random::instance());
        const std::unique_ptr<QuizDialog> dialog = createQuizDialog(kind, run, m_settings, nullptr);
        dialog->show();
        QApplication::processEvents();
        return dialog->layout()->minimumSize().width();
    };
    // Memory is left out: its cards follow the font, its fixed gaps do not.
    for (int kind = 0; kind < kQuizKindCount; ++kind) {
        if (!hasQuizDialog(QuizKind(kind)) || QuizKind(kind) == QuizKind::memory)
            continue;
        const int small = widthAt(QuizKind(kind), 8);
        const int large = widthAt(QuizKind(kind), 16);
        EXPECT_GE(large, small * 16 / 10) << "quiz " << kind << ": " << small << " -> " << large;
    }
    QApplication::setFont(desktop);
}

// Every quiz window and the result gives each control its own Alt letter, in the
// built-in texts and in the English module's.
TEST_F(StandardQuizTest, EveryQuizWindowGivesEachControlItsOwnAltKeyInBothLanguages) {
    setRows({{u"hus", u"house"}, {u"bil", u"car"}, {u"katt", u"cat"}, {u"hund", u"dog"}});
    inSwedishAndEnglish([&] {
        for (int kind = 0; kind < kQuizKindCount; ++kind) {
            if (!hasQuizDialog(QuizKind(kind)))
                continue;
            QuizRun run(m_history, quiz(), 0, Random::instance());
            const std::unique_ptr<QuizDialog> dialog =
                createQuizDialog(QuizKind(kind), run, m_settings, nullptr);
            dialog->show();
            EXPECT_EQ(mnemonicClashes(*dialog), std::vector<std::string>()) << "quiz " << kind;
            dialog->hide();
            ResultDialog result(run, m_settings, true, nullptr);
            result.show();
            EXPECT_EQ(mnemonicClashes(result), std::vector<std::string>()) << "result " << kind;
        }
    });
}

TEST(SoundFiles, ARelativeNameIsFoundOnlyBesideTheProgramAndAnAbsoluteOneStaysAsGiven) {
    const QDir sounds(QCoreApplication::applicationDirPath() + u"/sounds"_qs);
    ASSERT_TRUE(sounds.mkpath(u"."_qs));
    const QString name = u"lexicor-test-%1.wav"_qs.arg(QCoreApplication::applicationPid());
    QFile file(sounds.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QTemporaryDir dir;
    const QString absolute = dir.filePath(u"beep.wav"_qs);

    EXPECT_EQ(resolveSoundFile(name), QDir::cleanPath(sounds.filePath(name)));
    EXPECT_EQ(resolveSoundFile(absolute), absolute);
    EXPECT_EQ(resolveSoundFile(u"nowhere.wav"_qs), u"nowhere.wav"_qs);
    EXPECT_EQ(resolveSoundFile({}), QString());
    file.remove();

    // A file planted in the working folder is never picked up: the name stays
    // relative, and the player plays only absolute paths.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QFile planted(u"planted.wav"_qs);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    EXPECT_EQ(resolveSoundFile(u"planted.wav"_qs), u"planted.wav"_qs);
    QDir::setCurrent(before);
}

class SelfTestTest : public QuizWindowTest {};

TEST_F(SelfTestTest, TabTakesTheButtonsFromTheTopDown) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    QuizRun run(m_history, quiz(), 0, Random::instance());
    SelfTestDialog dialog(run, m_settings);
    dialog.show();
    EXPECT_EQ(stepsAgainstReadingOrder(dialog), std::vector<std::string>());
    EXPECT_EQ(dialog.focusWidget(), child<QPushButton>(&dialog, "answerButton"));
}

TEST_F(SelfTestTest, EnterShowsTheAnswerThenMovesOnAndFlagMarksTheWordKnown) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}, {u"ord2", u"word2", {}, true}});
    const int undoBefore = m_history.undoCount();
    const auto onQuiz = whenModal<SelfTestDialog>([&](SelfTestDialog* dialog) {
        auto* answerText = child<QLabel>(dialog, "answerText");
        EXPECT_FALSE(answerText->isVisible());
        EXPECT_EQ(labelText(dialog, "1094"), u"Glosa 1 av 3."_qs);
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_TRUE(answerText->isVisible());
        EXPECT_EQ(answerText->text(), u"Svar:\nword0"_qs);
        EXPECT_FALSE(child<QPushButton>(dialog, "answerButton")->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_EQ(dialog->position(), 1);
        EXPECT_FALSE(answerText->isVisible());
        child<QPushButton>(dialog, "flag")->click();
        EXPECT_EQ(dialog->position(), 2);
        child<QPushButton>(dialog, "flag")->click(); // flagged already: only moves on
    });
    // Nothing was judged, so no result dialog follows (one would wait here for an
    // answer that never comes).
    const QuizOutcome outcome =
        runQuiz(QuizKind::selfTest, m_history, m_settings, std::nullopt, nullptr);

    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(m_history.current().isFlagged(0, 0));
    EXPECT_TRUE(m_history.current().isFlagged(0, 1));
    EXPECT_TRUE(m_history.current().isFlagged(0, 2));
    EXPECT_EQ(m_history.undoCount(), undoBefore + 1);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.selectEntries, (std::vector<int>{0, 1, 2}));
}

TEST_F(SelfTestTest, FlagsStaySetWhenTheTestIsCancelled) {
    setRows({{u"ord0", u"word0"}, {u"ord1", u"word1"}});
    quiz().selectedTestedWordsAfterQuiz = false;
    m_prompter.answer(MessageAnswer::Yes);
    const auto onQuiz = whenModal<SelfTestDialog>([&](SelfTestDialog* dialog) {
        child<QPushButton>(dialog, "flag")->click();
        child<QPushButton>(dialog, "cancel")->click();
    });
    const QuizOutcome outcome =
        runQuiz(QuizKind::selfTest, m_history, m_settings, std::nullopt, nullptr);
    EXPECT_FALSE(outcome.finished);
    EXPECT_TRUE(m_history.current().isFlagged(0, 0));
    EXPECT_TRUE(outcome.selectEntries.empty());
}

} // namespace
} // namespace lexicor::test
