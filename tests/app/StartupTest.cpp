#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "games/PropertySheet.h"
#include "qt/ModalDialogs.h"
#include "resources/LanguageModule.h"
#include "resources/ResourceIds.h"
#include "settings/ProfileData.h"
#include "support/HelpPage.h"

namespace lexicor::test {
namespace {

class StartupTest : public test::RunningAppTest {};

TEST_F(StartupTest, AFirstRunOffersTheHelpAndStartsWithAnEmptyGlossary) {
    env.prompter.answer(MessageAnswer::No);
    MainWindow& frame = start();
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_TRUE(env.prompter.messages()[0].text.startsWith(
        QStringLiteral("Detta är första gången du kör Lexicor.")));
    EXPECT_EQ(env.prompter.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Namnlös – Lexicor"));
    EXPECT_EQ(frame.document().history().current().count(), 0);
    EXPECT_EQ(q(frame.document().history().current().languageName(0)), QStringLiteral("Svenska"));
    EXPECT_EQ(Prompter::defaultCaption(), QStringLiteral("Lexicor"));
    // With a display name set, Qt would add " — Lexicor" to every dialog's own title.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
    quit();
    EXPECT_TRUE(env.prompter.problems().isEmpty());

    // The next start is not a first run.
    start();
    EXPECT_EQ(env.prompter.messages().size(), 1u);
    quit();
}

struct BadSettingsCase {
    const char* name;
    std::string text;
    int message;
};

void PrintTo(const BadSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class BadSettingsFile : public StartupTest,
                        public ::testing::WithParamInterface<BadSettingsCase> {};

TEST_P(BadSettingsFile, IsReportedOnceWithItsNewNameAndMakesNoFirstRun) {
    QFile file(env.path(QStringLiteral("settings.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().text.data(), qint64(GetParam().text.size()));
    file.close();

    env.prompter.answer(MessageAnswer::Ok);
    start();
    ASSERT_EQ(env.prompter.messages().size(), 1u) << "no first-run offer of the help";
    const QString aside = q(env.store->setAsidePath());
    EXPECT_TRUE(QFileInfo::exists(aside));
    EXPECT_EQ(env.prompter.messages()[0].text,
              q(loadString(GetParam().message)).replace(QStringLiteral("%s"), aside));
    EXPECT_TRUE(env.languageChooser.choices.empty());
    quit();

    env.store = env.reopenedStore();
    start();
    EXPECT_EQ(env.prompter.messages().size(), 1u) << "said once";
    quit();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFile,
    ::testing::Values(BadSettingsCase{"Unreadable", "not a settings file", 63410},
                      BadSettingsCase{"OneBadLine",
                                      "lexicor-settings 1\n"
                                      "[Software\\Alder Fen Studios\\Lexicor\\misc]\n"
                                      "autoOpen = binary32:0\nfontSize = binary32:x\n",
                                      63411}),
    [](const auto& info) { return std::string(info.param.name); });

// Answers as the script says and notes whether the main window was on the screen
// when each message box was asked.
class WindowWatchingPrompter final : public Prompter {
public:
    explicit WindowWatchingPrompter(ScriptedPrompter& script) : m_script(script) {}

    MessageAnswer message(const MessageRequest& request) override {
        ownerVisible.push_back(request.owner && request.owner->window()->isVisible());
        return m_script.message(request);
    }
    FileAnswer chooseFiles(const FileRequest& r) override { return m_script.chooseFiles(r); }
    std::optional<QString> chooseFolder(const FolderRequest& r) override {
        return m_script.chooseFolder(r);
    }
    std::optional<QFont> chooseFont(const FontRequest& r) override {
        return m_script.chooseFont(r);
    }
    std::optional<QColor> chooseColor(const ColorRequest& r) override {
        return m_script.chooseColor(r);
    }

    std::vector<bool> ownerVisible;

private:
    ScriptedPrompter& m_script;
};

TEST_F(StartupTest, TheCommandLineFileOpensAfterTheWindowIsShownWhateverAutoOpenSays) {
    const QString last = copyOf(QStringLiteral("v20.gls"), QStringLiteral("senast.gls"));
    // A text file, so that opening it shows a message whose moment can be watched.
    const QString named = copyOf(QStringLiteral("plain.txt"), QStringLiteral("ord.txt"));
    test::storeSettingsOfAnEarlierRun(*env.store, [](AppSettings& s) {
        s.misc.autoOpen = true;
        s.misc.openOnClosing = true;
    });
    ProfileData(*env.store).setRecentFiles({u16(last)});

    WindowWatchingPrompter watching(env.prompter);
    ScopedOverride<Prompter> useIt(watching);
    MainWindow& frame = start({named});
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].text, q(loadString(61026)));
    EXPECT_EQ(watching.ownerVisible, std::vector<bool>{true});
    EXPECT_EQ(frame.document().history().current().count(), 2);
    EXPECT_EQ(frame.document().title(), QStringLiteral("* Namnlös")) << "read as text: untitled";
    EXPECT_EQ(m_app->recentFiles().first(), named);
    quit();
}

struct AutoOpenCase {
    const char* name;
    bool autoOpen;
    bool openOnClosing;
    bool fileStillThere;
    bool opened;
};

void PrintTo(const AutoOpenCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoOpen : public StartupTest, public ::testing::WithParamInterface<AutoOpenCase> {};

TEST_P(AutoOpen, ReopensTheLastFileOnlyWhenItWasOpenAndStillExists) {
    const AutoOpenCase& c = GetParam();
    const QString last = copyOf(QStringLiteral("v20.gls"), QStringLiteral("senast.gls"));
    if (!c.fileStillThere)
        QFile::remove(last);
    test::storeSettingsOfAnEarlierRun(*env.store, [&](AppSettings& s) {
        s.misc.autoOpen = c.autoOpen;
        s.misc.openOnClosing = c.openOnClosing;
    });
    ProfileData(*env.store).setRecentFiles({u16(last)});

    MainWindow& frame = start();
    EXPECT_EQ(frame.document().pathName(), c.opened ? last : QString());
    EXPECT_EQ(frame.document().history().current().count(), c.opened ? 2 : 0);
    EXPECT_TRUE(env.prompter.messages().empty()) << "a missing file is skipped silently";
    quit();
}

INSTANTIATE_TEST_SUITE_P(Rules, AutoOpen,
                         ::testing::Values(AutoOpenCase{"Reopens", true, true, true, true},
                                           AutoOpenCase{"SwitchedOff", false, true, true, false},
                                           AutoOpenCase{"NoFileWasOpen", true, false, true, false},
                                           AutoOpenCase{"FileDeletedSince", true, true, false,
                                                        false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A crash later in the run must not lose them: what is on disk counts, read
// through a second store while the program still runs.
TEST_F(StartupTest, ARecentFileAndOkOnASettingsSheetWriteTheSettingsAtOnce) {
    const QString file = copyOf(QStringLiteral("v23-utf8.gls"), QStringLiteral("ord.gls"));
    test::storeSettingsOfAnEarlierRun(*env.store);
    MainWindow& frame = start({file});
    {
        auto disk = env.reopenedStore();
        ProfileData profile(*disk);
        ASSERT_EQ(profile.recentFiles().size(), 1u);
        EXPECT_EQ(q(profile.recentFiles()[0]), file);
        EXPECT_TRUE(profile.windowPlacement().complete());
    }

    m_app->settings().editor.author = u"Före arket";
    m_app->settings().quiz.requizNumber = 7;
    for (const bool ok : {false, true}) {
        const auto onSheet = test::whenModal<PropertySheet>([ok](PropertySheet* sheet) {
            if (ok)
                sheet->accept();
            else
                sheet->reject();
        });
        ASSERT_TRUE(frame.commands().execute(cmd::kQuizSettings));
        auto disk = env.reopenedStore();
        AppSettings stored(*disk);
        stored.load();
        EXPECT_EQ(stored.quiz.requizNumber, ok ? 7 : 3) << "written only by OK";
        EXPECT_EQ(q(stored.editor.author), ok ? QStringLiteral("Före arket") : QString());
    }
    quit();
}

TEST_F(StartupTest, ExitWritesTheSettingsThePlacementAndTheRecentFiles) {
    const QString file = copyOf(QStringLiteral("v23-utf8.gls"), QStringLiteral("ord.gls"));
    test::storeSettingsOfAnEarlierRun(*env.store);
    MainWindow& frame = start({file});
    m_app->settings().editor.author = u"Ändrad i körningen";
    frame.mainToolBar().hide();
    quit();

    auto next = env.reopenedStore();
    AppSettings stored(*next);
    stored.load();
    EXPECT_EQ(q(stored.editor.author), QStringLiteral("Ändrad i körningen"));
    EXPECT_TRUE(stored.misc.openOnClosing);
    ProfileData profile(*next);
    EXPECT_TRUE(profile.windowPlacement().complete());
    EXPECT_TRUE(profile.toolbarState().has_value());
    ASSERT_EQ(profile.recentFiles().size(), 1u);
    EXPECT_EQ(q(profile.recentFiles()[0]), file);

    // The toolbar layout comes back with the next start.
    env.store = std::move(next);
    MainWindow& again = start();
    EXPECT_FALSE(again.mainToolBar().isVisible());
    EXPECT_EQ(again.document().pathName(), file) << "autoOpen reopens the last file";
    quit();
}

TEST_F(StartupTest, CancellingTheSaveQuestionKeepsTheProgramRunning) {
    test::storeSettingsOfAnEarlierRun(*env.store);
    MainWindow& frame = start();
    frame.document().history().edit().addEntry(u"hus", u"house", u"");
    env.prompter.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    env.prompter.answer(MessageAnswer::No);
    EXPECT_TRUE(frame.close());
    m_app->shutDown();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

// The module the build keeps beside the program, chosen in an earlier run, speaks in
// the menus, titles and messages; the next run without it is Swedish again.
TEST_F(StartupTest, TheShippedEnglishModuleSpeaksFromTheStart) {
    const QString module = QStringLiteral(LEXICOR_APP_DIR "/lexmod/english.lexmod");
    ASSERT_TRUE(QFileInfo::exists(module));
    test::storeSettingsOfAnEarlierRun(*env.store, [&module](AppSettings& s) {
        s.misc.languageFile = u16(module);
        s.misc.plugInUse = true;
    });
    MainWindow& frame = start();
    EXPECT_EQ(q(loadedModulePath()), module);
    QStringList menus;
    for (QAction* action : frame.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus.join(u' '), QStringLiteral("&File &Edit &View &Sort &Quiz &Tools &Help"));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Untitled – Lexicor"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName())
        << "dialog titles stay as the module has them";
    QFile help(helpPagePath(q(loadString(strings::kHelpFile)), QStringLiteral(LEXICOR_APP_DIR)));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << help.fileName().toStdString();
    EXPECT_TRUE(help.readAll().contains("<html lang=\"en\">")) << "the help page in English";
    frame.document().history().edit().addEntry(u"hus", u"house", u"");
    env.prompter.answer(MessageAnswer::No);
    quit();
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(env.prompter.messages()[0].text,
              QStringLiteral("Do you want to save the changes to Untitled?"));
    EXPECT_TRUE(loadedModulePath().empty()) << "released at shut-down";
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

} // namespace
} // namespace lexicor::test
