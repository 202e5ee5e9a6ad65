#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "files/AtomicFile.h"
#include "games/PropertySheet.h"
#include "games/QuizDialogFactory.h"
#include "platform/LockKeys.h"
#include "qt/ModalDialogs.h"
#include "resources/ResourceIds.h"
#include "settings/ProfileData.h"
#include "support/HelpPage.h"
#include "tools/FileSearchDialog.h"
#include "tools/ImportDialog.h"

namespace lexicor::test {
namespace {

class MainWindowTest : public test::RunningAppTest {
protected:
    MainWindowTest() { test::storeSettingsOfAnEarlierRun(*env.store); }

    static void drop(QWidget& target, const QStringList& files) {
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
};

TEST_F(MainWindowTest, OneDroppedFileOpensSeveralAreRefused) {
    const QString a = copyOf(QStringLiteral("v20.gls"), QStringLiteral("a.gls"));
    const QString b = copyOf(QStringLiteral("v23-ansi.gls"), QStringLiteral("b.gls"));
    MainWindow& frame = start();

    env.prompter.answer(MessageAnswer::Ok);
    drop(frame, {a, b});
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].text, q(loadString(61024)));
    EXPECT_EQ(env.prompter.messages()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(frame.document().pathName().isEmpty());

    drop(frame, {b});
    EXPECT_EQ(frame.document().pathName(), b);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("b.gls – Lexicor"));
    const QString odd = copyOf(QStringLiteral("v20.gls"), QStringLiteral("udda[*].gls"));
    ASSERT_TRUE(frame.openDocumentFile(odd));
    ASSERT_NE(frame.windowHandle(), nullptr);
    EXPECT_EQ(frame.windowHandle()->title(), QStringLiteral("udda[*].gls – Lexicor"));
    ASSERT_TRUE(frame.openDocumentFile(b));
    EXPECT_EQ(frame.view().count(), 3);

    // Dropping another file on a changed glossary asks first; No opens it.
    frame.document().history().edit().addEntry(u"sol", u"sun", u"");
    frame.updateTitleMark();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("* b.gls – Lexicor"));
    env.prompter.answer(MessageAnswer::No);
    drop(frame, {a});
    EXPECT_EQ(frame.document().pathName(), a);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("a.gls – Lexicor"));

    // Over an edit field too the file opens rather than turning into text.
    auto* edit = qobject_cast<QLineEdit*>(frame.view().control(WordListView::kWord1Edit));
    ASSERT_NE(edit, nullptr);
    drop(*edit, {b});
    EXPECT_EQ(frame.document().pathName(), b);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(env.prompter.problems().isEmpty())
        << env.prompter.problems().join(u'|').toStdString();
    quit();
}

TEST_F(MainWindowTest, TheRecentFilesOpenFromTheFileMenuAndAMissingOneIsDropped) {
    const QString a = copyOf(QStringLiteral("v20.gls"), QStringLiteral("a.gls"));
    const QString b = copyOf(QStringLiteral("v23-ansi.gls"), QStringLiteral("b.gls"));
    MainWindow& frame = start();
    CommandTable& commands = frame.commands();
    commands.update(cmd::kRecentFile1);
    EXPECT_FALSE(commands.action(cmd::kRecentFile1)->isEnabled()) << "the empty list";
    EXPECT_EQ(commands.action(cmd::kRecentFile1)->text(), QStringLiteral("Senast öppnade fil"));

    frame.openDocumentFile(a);
    frame.openDocumentFile(b);
    commands.updateAll();
    EXPECT_TRUE(commands.action(cmd::kRecentFile1)->text().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(commands.action(cmd::kRecentFile1)->text().endsWith(QStringLiteral("b.gls")));
    EXPECT_TRUE(commands.action(cmd::kRecentFile1 + 1)->text().endsWith(QStringLiteral("a.gls")));
    EXPECT_FALSE(commands.action(cmd::kRecentFile1 + 2)->isVisible());

    EXPECT_TRUE(commands.execute(cmd::kRecentFile1 + 1));
    EXPECT_EQ(frame.document().pathName(), a);
    EXPECT_EQ(m_app->recentFiles().files(), (QStringList{a, b}));

    QFile::remove(b);
    EXPECT_TRUE(commands.execute(cmd::kRecentFile1 + 1));
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(m_app->recentFiles().files(), QStringList{a});
    EXPECT_TRUE(frame.document().pathName().isEmpty());
    quit();
}

TEST_F(MainWindowTest, FileCommandsGoThroughTheDialogs) {
    const QString a = copyOf(QStringLiteral("wordquiz.wq"), QStringLiteral("lista.wq"));
    MainWindow& frame = start();
    CommandTable& commands = frame.commands();

    env.prompter.answerFiles({a});
    EXPECT_TRUE(commands.execute(cmd::kFileOpen));
    const auto& open = std::get<FileRequest>(env.prompter.questions().back());
    EXPECT_EQ(open.mode, FileMode::Open);
    EXPECT_EQ(open.title, QStringLiteral("Öppna"));
    EXPECT_EQ(open.filter, q(loadString(61010)));
    EXPECT_EQ(frame.document().history().current().count(), 4);

    const QString copy = env.path(QStringLiteral("kopia.gls"));
    env.prompter.answerFiles({copy});
    EXPECT_TRUE(commands.execute(cmd::kFileSaveAs));
    EXPECT_EQ(std::get<FileRequest>(env.prompter.questions().back()).title,
              QStringLiteral("Spara som"));
    EXPECT_EQ(frame.document().pathName(), copy);
    WordList saved;
    EXPECT_EQ(loadGlossary(saved, toFsPath(u16(copy))), LoadResult::Native)
        << "written as a glossary file";
    EXPECT_EQ(saved.count(), 4);

    // New on a changed glossary asks; Cancel keeps it.
    frame.document().history().edit().addEntry(u"sol", u"sun", u"");
    env.prompter.answer(MessageAnswer::Cancel);
    EXPECT_TRUE(commands.execute(cmd::kFileNew));
    EXPECT_EQ(frame.document().history().current().count(), 5);
    env.prompter.answer(MessageAnswer::No);
    // The new glossary's properties open after New; they are left as they are.
    const auto onSheet =
        test::whenModal<PropertySheet>([](PropertySheet* sheet) { sheet->reject(); });
    EXPECT_TRUE(commands.execute(cmd::kFileNew));
    EXPECT_EQ(frame.document().history().current().count(), 0);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Namnlös – Lexicor"));
    EXPECT_TRUE(env.prompter.problems().isEmpty());
    quit();
}

// Opens a copy of a three-entry glossary and leaves "varg" typed into the first
// entry's word 1, with the cell editor still open.
class OpenCellEditTest : public MainWindowTest {
protected:
    MainWindow& startEditing() {
        m_file = copyOf(QStringLiteral("v23-ansi.gls"), QStringLiteral("djur.gls"));
        MainWindow& frame = start();
        EXPECT_TRUE(frame.openDocumentFile(m_file));
        WordListView& view = frame.view();
        int column = 0;
        while (view.columnToField(column) != 0)
            ++column;
        EXPECT_TRUE(view.list().beginEdit(0, column));
        view.list().editor()->setText(QStringLiteral("varg"));
        return frame;
    }

    QString m_file;
};

TEST_F(OpenCellEditTest, EveryCommandThatUsesTheGlossaryEndsTheEditWithItsTextFirst) {
    using namespace cmd;
    const int commands[] = {kFileNew,        kFileOpen,           kFileSave,
                            kFileSaveAs,     kFileSendMail,       kAppExit,
                            kRecentFile1,    kCopyField1,         kEditFind,
                            kFindNext,       kSortField1,         kShuffle,
                            kQuizFirst,      kQuizLast,           kImport,
                            kCreateTable,    kSearchGlossaryFile, kDocumentProperties,
                            kFindDuplicates, kMergeAllDuplicates};
    for (const int id : commands) {
        SCOPED_TRACE(id);
        MainWindow& frame = startEditing();
        QObject probe;
        QString seenWord;
        bool stillEditing = true;
        frame.commands().setHandler(id, &probe, [&] {
            seenWord = q(frame.document().history().current().entry(0).word(0));
            stillEditing = frame.view().list().isEditing();
        });
        EXPECT_TRUE(frame.commands().execute(id));
        EXPECT_EQ(seenWord, QStringLiteral("varg"));
        EXPECT_FALSE(stillEditing);
        frame.commands().removeHandlers(&probe);
        env.prompter.answer(MessageAnswer::No);
        quit();
    }
}

TEST_F(OpenCellEditTest, SaveWritesTheTypedWordAndClosingAsksAboutIt) {
    MainWindow& frame = startEditing();
    QTest::keyClick(frame.view().list().editor(), Qt::Key_S, Qt::ControlModifier);
    WordList saved;
    ASSERT_EQ(loadGlossary(saved, toFsPath(u16(m_file))), LoadResult::Native);
    EXPECT_EQ(q(saved.entry(0).word(0)), QStringLiteral("varg"));
    EXPECT_FALSE(frame.windowTitle().startsWith(u'*'));

    int column = 0;
    while (frame.view().columnToField(column) != 1)
        ++column;
    ASSERT_TRUE(frame.view().list().beginEdit(1, column));
    frame.view().list().editor()->setText(QStringLiteral("wolf"));
    env.prompter.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(frame.close()) << "the typed word made the glossary changed: ask, and stay";
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(q(frame.document().history().current().entry(1).word(1)), QStringLiteral("wolf"));
    env.prompter.answer(MessageAnswer::No);
    quit();
}

TEST_F(MainWindowTest, APlacementOffTheScreenIsPulledBackAndMaximisedComesBack) {
    ProfileData(*env.store).setWindowPlacement({1, 4000, 5000, 4300, 5400});
    MainWindow& frame = start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame.geometry())) << "wholly on the screen";
    EXPECT_EQ(frame.geometry().bottomRight(), screen.bottomRight());
    EXPECT_EQ(frame.geometry().size(), QSize(400, 300).expandedTo(frame.minimumSizeHint()));
    frame.setGeometry(40, 30, 500, 350);
    frame.showMaximized();
    // The maximised size has reached the window, the normal one is kept aside.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return frame.isMaximized() && frame.geometry().size() != QSize(500, 350) &&
               frame.normalGeometry().size() == QSize(500, 350);
    }));
    quit();

    const ProfileData::WindowPlacement stored = ProfileData(*env.store).windowPlacement();
    EXPECT_EQ(stored.status, 3);
    EXPECT_EQ(stored.right - stored.left, 500);
    EXPECT_EQ(stored.bottom - stored.top, 350);

    MainWindow& again = start();
    EXPECT_TRUE(again.isMaximized());
    EXPECT_EQ(again.normalGeometry().size(), QSize(500, 350));
    quit();
}

// At a 15-pt desktop font the toolbar kept 16-pixel pictures beside text half as
// tall again; the usual font keeps 16.
TEST_F(MainWindowTest, ToolbarPicturesGrowWithTheDesktopFont) {
    const QFont desktop = QApplication::font();
    for (const int points : {9, 18}) {
        QFont font(u"DejaVu Sans"_qs);
        font.setPointSize(points);
        QApplication::setFont(font);
        MainWindow& frame = start();
        const auto* toolBar = frame.findChild<QToolBar*>(u"mainToolBar"_qs);
        ASSERT_NE(toolBar, nullptr);
        const int side = toolBar->iconSize().height();
        if (points == 9)
            EXPECT_EQ(side, 16);
        else
            EXPECT_GE(side, QFontMetrics(font).height());
        quit();
    }
    QApplication::setFont(desktop);
}

TEST_F(MainWindowTest, CtrlAndADigitTypeTheOwnSpecialStrings) {
    test::storeSettingsOfAnEarlierRun(*env.store, [](AppSettings& s) {
        s.easyKey.keys = {u"é", u"ß€"};
        s.editor.showEditFields = true;
    });
    MainWindow& frame = start();
    QApplication::setActiveWindow(&frame);
    auto* edit = qobject_cast<QLineEdit*>(frame.view().control(WordListView::kWord1Edit));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));

    QTest::keyClick(edit, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_3, Qt::ControlModifier); // no third string: nothing
    EXPECT_EQ(edit->text(), QStringLiteral("ß€É"));
    quit();
}

TEST_F(MainWindowTest, TheStatusBarShowsOnlyTheLockKeysThatAreKnownToBeOn) {
    FixedLockKeyState locks;
    locks.set(LockKey::Caps, true);
    locks.set(LockKey::Num, false);
    ScopedOverride<LockKeyState> useLocks(locks);
    MainWindow& frame = start();
    frame.commands().startIdleUpdates(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.lockPaneText(0) == QStringLiteral("CAP"); }));
    EXPECT_EQ(frame.lockPaneText(1), QString());
    EXPECT_EQ(frame.lockPaneText(2), QString()) << "unknown state: empty";
    EXPECT_TRUE(frame.statusText().startsWith(QStringLiteral("0 glosor,")));
    quit();
}

TEST_F(MainWindowTest, HelpOpensThePageThatLiesBesideTheProgram) {
    const QString page =
        helpPagePath(QStringLiteral("./help/se.html"), QStringLiteral(LEXICOR_APP_DIR));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"snabbguide\">Snabbguide")));

    MainWindow& frame = start();
    EXPECT_TRUE(frame.commands().execute(cmd::kHelp));
    ASSERT_EQ(env.shell.opened().size(), 1);
    EXPECT_TRUE(env.shell.opened()[0].toLocalFile().endsWith(QStringLiteral("help/se.html")));
    quit();

    RecordingShell failing(false);
    ScopedOverride<Shell> useFailing(failing);
    start();
    EXPECT_TRUE(m_app->mainWindow()->commands().execute(cmd::kHelp));
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].text,
              QStringLiteral("Det gick inte att öppna hjälpfilen."));
    quit();
}

} // namespace
} // namespace lexicor::test

namespace lexicor::test {
namespace {

TEST_F(MainWindowTest, QuizCommandsFollowTheGlossarySizeAndTheWindowsThatExist) {
    MainWindow& frame = start();
    CommandTable& commands = frame.commands();
    auto enabled = [&](int id) { return commands.state(id).enabled(); };
    EXPECT_FALSE(enabled(cmd::kQuizFirst)) << "nothing to ask";

    frame.document().history().edit().addEntry(u"hus", u"house", u"");
    EXPECT_TRUE(enabled(cmd::kQuizFirst));
    EXPECT_FALSE(enabled(cmd::kQuizFirst + 3)) << "alternatives need four entries";
    for (int i = 0; i < 3; ++i)
        frame.document().history().edit().addEntry(u"ord" + std::u16string(1, char16_t(u'a' + i)),
                                                   u"word", u"");
    for (int id = cmd::kQuizFirst; id <= cmd::kQuizLast; ++id) {
        const bool hasWindow = hasQuizDialog(static_cast<QuizKind>(id - cmd::kQuizFirst));
        EXPECT_EQ(enabled(id), hasWindow) << "command " << id;
    }

    EXPECT_TRUE(commands.execute(cmd::kDirection2To1));
    EXPECT_EQ(m_app->settings().quiz.showLanguage, 1);
    EXPECT_TRUE(commands.action(cmd::kDirection2To1)->isChecked());
    EXPECT_FALSE(commands.action(cmd::kDirection1To2)->isChecked());
    EXPECT_EQ(commands.action(cmd::kDirection1To2)->text(),
              QStringLiteral("Svenska &till Engelska"));
    frame.document().history().current().setSaved(true);
    quit();
}

} // namespace
} // namespace lexicor::test

namespace lexicor::test {
namespace {

TEST_F(MainWindowTest, CtrlF3OpensTheFindWindowBesideTheFrame) {
    MainWindow& frame = start();
    QApplication::setActiveWindow(&frame);
    frame.view().list().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame.view().list(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(frame.findWindow().isOpen());
    quit();
}

} // namespace
} // namespace lexicor::test

namespace lexicor::test {
namespace {

TEST_F(MainWindowTest, TheDocumentPropertiesOpenFromTheMenuAndAfterEveryLaterNew) {
    MainWindow& frame = start();
    EXPECT_TRUE(frame.commands().state(cmd::kDocumentProperties).enabled());
    std::vector<int> opened;
    {
        QObject sheet;
        frame.setDocumentPropertiesHandler(&sheet, [&](int field) { opened.push_back(field); });
        EXPECT_TRUE(frame.commands().execute(cmd::kDocumentProperties));
        EXPECT_TRUE(frame.fileNew()) << "a New after start-up names the new glossary";
        EXPECT_EQ(opened, (std::vector<int>{0, 0}));
    }
    // The frame's own sheet again.
    bool shown = false;
    const auto onSheet = test::whenModal<PropertySheet>([&](PropertySheet* sheet) {
        shown = true;
        sheet->reject();
    });
    EXPECT_TRUE(frame.fileNew());
    EXPECT_TRUE(shown);
    EXPECT_EQ(opened.size(), 2u);
    quit();
}

} // namespace
} // namespace lexicor::test

namespace lexicor::test {
namespace {

// Ctrl+I and Ctrl+Shift+F3 through the frame: what the import brought is selected at
// the insertion point and goes with one undo; a found file opens as the document.
TEST_F(MainWindowTest, ImportSelectsWhatCameInAndTheSearchOpensAFoundFile) {
    const QString open = copyOf(QStringLiteral("v23-ansi.gls"), QStringLiteral("open.gls"));
    const QString other = copyOf(QStringLiteral("v20.gls"), QStringLiteral("other.gls"));
    MainWindow& frame = start({open});
    WordListHistory& history = frame.document().history();
    const int before = history.current().count();
    EXPECT_TRUE(frame.commands().state(cmd::kImport).enabled());
    {
        const auto onImport = test::whenModal<ImportDialog>([&](ImportDialog* dialog) {
            QSignalSpy ended(dialog, &ImportDialog::importFinished);
            dialog->addFiles({other});
            dialog->startImport();
            ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
            dialog->reject();
        });
        EXPECT_TRUE(frame.commands().execute(cmd::kImport));
    }
    const int added = history.current().count() - before;
    ASSERT_GT(added, 0);
    std::vector<int> expected;
    for (int i = before; i < before + added; ++i)
        expected.push_back(i);
    EXPECT_EQ(frame.view().selectedEntries(), expected);
    EXPECT_EQ(frame.view().insertionRow(), before + added);
    history.undo();
    EXPECT_EQ(history.current().count(), before);

    m_app->settings().fileSearch.path = toU16(QFileInfo(other).absolutePath());
    {
        const auto onSearch = test::whenModal<FileSearchDialog>([](FileSearchDialog* dialog) {
            QSignalSpy ended(dialog, &FileSearchDialog::searchFinished);
            dialog->startSearch();
            ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
            auto* results = dialog->findChild<QTreeWidget*>(QStringLiteral("results"));
            ASSERT_NE(results, nullptr);
            for (int i = 0; i < results->topLevelItemCount(); ++i) {
                if (results->topLevelItem(i)->text(0) == QLatin1String("other.gls"))
                    results->setCurrentItem(results->topLevelItem(i));
            }
            dialog->takeSelected();
        });
        EXPECT_TRUE(frame.commands().execute(cmd::kSearchGlossaryFile));
    }
    EXPECT_EQ(QFileInfo(frame.document().pathName()).fileName(), QStringLiteral("other.gls"));
    quit();
}

} // namespace
} // namespace lexicor::test

namespace lexicor::test {
namespace {

TEST_F(MainWindowTest, UndoInTheFindWindowActsOnItsTextAndNeverOnTheGlossary) {
    MainWindow& frame = start({copyOf(QStringLiteral("v20.gls"), QStringLiteral("a.gls"))});
    QApplication::setActiveWindow(&frame);
    frame.view().list().setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CommandTable& commands = frame.commands();
    QTest::keyClick(&frame.view().list(), Qt::Key_F3, Qt::ControlModifier);
    FindDialog* dialog = frame.findWindow().dialog();
    ASSERT_NE(dialog, nullptr);
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    auto* edit = qobject_cast<QLineEdit*>(dialog->control(FindDialog::kFindText));
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_FALSE(commands.state(cmd::kEditUndo).enabled()) << "opening changes nothing";

    // Typed text is the field's own to undo; the unchanged glossary has nothing.
    QTest::keyClicks(edit, QStringLiteral("hund"));
    EXPECT_TRUE(commands.state(cmd::kEditUndo).enabled());
    EXPECT_TRUE(commands.execute(cmd::kEditUndo));
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(frame.document().history().undoCount(), 0);
    EXPECT_TRUE(frame.document().history().current().isSaved());
    frame.findWindow().closeFind();
    quit();
}

} // namespace
} // namespace lexicor::test
