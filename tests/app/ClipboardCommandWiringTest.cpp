#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "platform/Clipboard.h"
#include "resources/ResourceIds.h"

namespace lexicor::test {
namespace {

using namespace cmd;

// The main window over a small glossary, with a clipboard in memory.
class ClipboardCommandWiringTest : public ::testing::Test {
public:
    ClipboardCommandWiringTest() {
        test::storeSettingsOfAnEarlierRun(*env.store, [](AppSettings&) {});
        m_app = std::make_unique<Application>(*env.store);
        EXPECT_TRUE(m_app->start({}));
        frame = m_app->mainWindow();
        WordList& list = history().current();
        list.addEntry(u"hund", u"dog", u"", {.flag1 = true});
        list.addEntry(u"katt", u"cat", u"djur");
        list.addEntry(u"jycke", u"dog", u"");
        list.setSaved(true);
        frame->view().documentLoaded();
        QApplication::setActiveWindow(frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        view().list().setFocus();
    }

    ~ClipboardCommandWiringTest() override {
        history().current().setSaved(true);
        frame->close();
        m_app->shutDown();
        EXPECT_TRUE(env.prompter.problems().isEmpty())
            << env.prompter.problems().join(u'\n').toStdString();
    }

    WordListHistory& history() { return frame->document().history(); }
    WordListView& view() { return frame->view(); }
    CommandTable& commands() { return frame->commands(); }
    bool enabled(int id) { return commands().state(id).enabled(); }

    test::AppTestEnvironment env;
    MemoryClipboard clipboard;
    ScopedOverride<Clipboard> clipboardOverride{clipboard};
    std::unique_ptr<Application> m_app;
    MainWindow* frame = nullptr;
};

TEST_F(ClipboardCommandWiringTest, CommandsFollowTheSelectionTheClipboardAndTheGlossarySize) {
    for (int id : {kEditCopy, kCopyField1, kCopyField1 + 1, kCopyField1 + 2, kMergeSelected})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_FALSE(enabled(kEditPaste));
    EXPECT_TRUE(enabled(kFindDuplicates));
    EXPECT_TRUE(enabled(kMergeAllDuplicates));

    view().selectEntries(std::vector<int>{0, 2});
    for (int id : {kEditCopy, kCopyField1, kCopyField1 + 1, kCopyField1 + 2, kMergeSelected})
        EXPECT_TRUE(enabled(id)) << id;

    // The keys: Ctrl+Shift+C copies language 1, Ctrl+Insert all columns.
    QTest::keyClick(&view().list(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard.content().text(), QStringLiteral("hund\njycke\n"));
    EXPECT_TRUE(enabled(kEditPaste));
    QTest::keyClick(&view().list(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard.content().text(), QStringLiteral("hund\tdog\t\njycke\tdog\t\n"));

    // Shift+Insert pastes the copy, flags and all, at the insertion row.
    view().setInsertionRow(1);
    QTest::keyClick(&view().list(), Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(history().current().count(), 5);
    EXPECT_EQ(history().current().word(1, 0), u"hund");
    EXPECT_TRUE(history().current().entry(1).isFlagged(0));
    EXPECT_EQ(history().current().word(2, 0), u"jycke");
    EXPECT_EQ(view().selectedEntries(), (std::vector<int>{1, 2}));

    // Make one entry on the two pasted ones.
    EXPECT_TRUE(commands().execute(kMergeSelected));
    EXPECT_EQ(history().current().word(1, 0), u"hund * jycke");
    EXPECT_EQ(history().current().count(), 4);

    history().current().deleteAll();
    history().current().addEntry(u"a", u"b", u"");
    view().refreshAll();
    EXPECT_FALSE(enabled(kFindDuplicates));
    EXPECT_FALSE(enabled(kMergeAllDuplicates));
}

// A quiz on a glossary with duplicates asks first; No keeps the quiz from starting.
TEST_F(ClipboardCommandWiringTest, QuizStartAsksAboutDuplicatesFirst) {
    // Should a quiz window open anyway, it is closed so the test ends.
    bool quizOpened = false;
    QObject guard;
    QTimer::singleShot(1000, &guard, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            quizOpened = true;
            dialog->QDialog::done(QDialog::Rejected);
        }
    });
    env.prompter.answer(MessageAnswer::No);
    commands().execute(kQuizFirst);
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_TRUE(env.prompter.messages()[0].text.startsWith(
        QStringLiteral("Det finns dubbletter av ett eller flera ord.")));
    EXPECT_FALSE(quizOpened);
}

} // namespace
} // namespace lexicor::test
