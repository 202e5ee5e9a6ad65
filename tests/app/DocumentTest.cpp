#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/FileNamePrompt.h"
#include "app/GlossaryDocument.h"
#include "app/RecentFileList.h"
#include "files/AtomicFile.h"
#include "model/WordList.h"
#include "settings/AppSettings.h"
#include "settings/ProfileData.h"
#include "support/StartFolder.h"

namespace lexicor::test {
namespace {

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest()
        : settings(*env.store), profile(*env.store), recent(profile), manager(recent),
          doc(std::make_unique<GlossaryDocument>(settings, recent, manager)) {}

    void addEntries(int n) {
        for (int i = 0; i < n; ++i)
            doc->history().edit().addEntry(u"ord" + std::u16string(1, char16_t(u'a' + i % 26)),
                                           u"word", u"");
    }

    std::vector<MessageRequest> messages() const { return env.prompter.messages(); }

    test::AppTestEnvironment env;
    AppSettings settings;
    ProfileData profile;
    RecentFileList recent;
    FileNamePrompt manager;
    std::unique_ptr<GlossaryDocument> doc;
};

TEST_F(DocumentTest, NewTakesOnlyTheMissingNamesFromTheSettings) {
    settings.editor.language1 = u"Tyska";
    settings.editor.author = u"Eva";
    doc->newDocument();
    EXPECT_EQ(q(doc->history().current().languageName(0)), QStringLiteral("Tyska"));
    EXPECT_EQ(q(doc->history().current().languageName(1)), QStringLiteral("Engelska"))
        << "string 61001";
    EXPECT_EQ(q(doc->history().current().author()), QStringLiteral("Eva"));

    // The next new glossary inherits the names of the open one.
    doc->history().setHeader(u"Svenska", u"Franska", u"Per", std::nullopt, false, false,
                             std::nullopt, std::nullopt);
    addEntries(2);
    doc->newDocument();
    EXPECT_EQ(q(doc->history().current().languageName(0)), QStringLiteral("Svenska"));
    EXPECT_EQ(q(doc->history().current().languageName(1)), QStringLiteral("Franska"));
    EXPECT_EQ(q(doc->history().current().author()), QStringLiteral("Per"));
    EXPECT_EQ(doc->history().current().count(), 0);
    EXPECT_TRUE(doc->history().current().isSaved());
    EXPECT_EQ(doc->history().undoCount(), 0);
    EXPECT_EQ(doc->title(), QStringLiteral("Namnlös"));
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Namnlös – Lexicor"));
}

TEST_F(DocumentTest, NewWithEmptySettingsUsesTheBuiltInLanguageNames) {
    doc->newDocument();
    EXPECT_EQ(q(doc->history().current().languageName(0)), QStringLiteral("Svenska"));
    EXPECT_EQ(q(doc->history().current().languageName(1)), QStringLiteral("Engelska"));
}

TEST_F(DocumentTest, VariablesExpandInOrderWithTheLocalesNumbersAndDate) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    doc->newDocument();
    doc->history().setHeader(u"Svenska", u"Engelska", u"Anna", u"av %author, %nwords ord", false,
                             false, std::nullopt, std::nullopt);
    addEntries(1234);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(doc->expandVariables(QStringLiteral("%language1-%language2: %comments (%date)")),
              QStringLiteral("Svenska-Engelska: av Anna, 1\u00a0234 ord (") + today +
                  QStringLiteral(")"));

    settings.editor.standardComments = u"Skapad %date";
    doc->newDocument();
    EXPECT_EQ(q(doc->history().current().comments()), QStringLiteral("Skapad ") + today);
    QLocale::setDefault(previous);
}

TEST_F(DocumentTest, SaveAsStartsInTheCurrentFilesFolderElseTheUsersFolder) {
    doc->newDocument();
    addEntries(1);
    env.prompter.answerFiles({});
    EXPECT_FALSE(doc->saveOrAsk());
    EXPECT_EQ(std::get<FileRequest>(env.prompter.questions().at(0)).startFolder,
              startFolder(QString(), QString()))
        << "no file yet: not the program's working folder";

    const QString target = env.path(QStringLiteral("ny.gls"));
    env.prompter.answerFiles({target});
    ASSERT_TRUE(doc->saveOrAsk());
    ASSERT_TRUE(QDir(env.path(QString())).mkpath(QStringLiteral("annan")));
    recent.add(env.path(QStringLiteral("annan/senaste.gls")));
    env.prompter.answerFiles({});
    EXPECT_FALSE(doc->save(QString(), true));
    EXPECT_EQ(std::get<FileRequest>(env.prompter.questions().at(2)).startFolder,
              QFileInfo(target).absolutePath());
}

TEST_F(DocumentTest, SaveOfAnUntitledGlossaryProposesTheCleanedPatternInTheRecentFolder) {
    settings.editor.standardFilename = u"%language2: %author?";
    doc->newDocument();
    doc->history().setHeader(std::nullopt, u"Engelska", u"A/B", std::nullopt, false, false,
                             std::nullopt, std::nullopt);
    addEntries(1);
    ASSERT_TRUE(QDir(env.path(QString())).mkpath(QStringLiteral("tidigare")));
    recent.add(env.path(QStringLiteral("tidigare/gammal.gls")));
    EXPECT_EQ(doc->suggestedFileName(), QStringLiteral("Engelska AB"));

    const QString target = env.path(QStringLiteral("ny.gls"));
    env.prompter.answerFiles({target});
    ASSERT_TRUE(doc->saveOrAsk());

    ASSERT_EQ(env.prompter.questions().size(), 1u);
    const auto& request = std::get<FileRequest>(env.prompter.questions()[0]);
    EXPECT_EQ(request.mode, FileMode::Save);
    EXPECT_EQ(request.fileName, QStringLiteral("Engelska AB.gls"));
    EXPECT_EQ(request.filter, q(loadString(61011)));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("gls"));
    EXPECT_EQ(request.startFolder, env.path(QStringLiteral("tidigare")));
    EXPECT_TRUE(request.confirmOverwrite);

    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(doc->pathName(), target);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("ny.gls – Lexicor"));
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(recent.first(), target);

    // A later Save writes to the same file without asking; one undo makes the
    // glossary modified again.
    addEntries(1);
    EXPECT_TRUE(doc->saveOrAsk());
    EXPECT_EQ(env.prompter.questions().size(), 1u);
    doc->history().undo();
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(env.prompter.problems().isEmpty())
        << env.prompter.problems().join(u'\n').toStdString();
}

TEST_F(DocumentTest, AFailedSaveKeepsThePathAndTheModifiedState) {
    const QString good = env.path(QStringLiteral("bra.gls"));
    doc->newDocument();
    addEntries(2);
    ASSERT_TRUE(doc->save(good, true));
    addEntries(1);
    doc->updateTitleMark();
    ASSERT_TRUE(doc->isModified());

    env.prompter.answerFiles({env.path(QStringLiteral("saknas/mapp/fel.gls"))});
    EXPECT_FALSE(doc->save(QString(), true));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Det gick inte att spara filen ") +
                                      env.path(QStringLiteral("saknas/mapp/fel.gls")) +
                                      QStringLiteral("."));
    EXPECT_EQ(messages()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(doc->pathName(), good);
    EXPECT_EQ(q(doc->history().fileName()), good);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(doc->title(), QStringLiteral("* bra.gls"));
    EXPECT_EQ(doc->history().current().count(), 3);
}

TEST_F(DocumentTest, TheTitleMarkFollowsTheSavedStateButOnlyEntriesAskBeforeClosing) {
    doc->newDocument();
    doc->history().setComments(u"ändrat");
    doc->updateTitleMark();
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("* Namnlös – Lexicor"));
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(doc->askToSaveChanges()) << "an empty glossary closes without a question";
    EXPECT_TRUE(messages().empty());

    addEntries(1);
    env.prompter.answer(MessageAnswer::Cancel).answer(MessageAnswer::No);
    EXPECT_FALSE(doc->askToSaveChanges());
    EXPECT_TRUE(doc->askToSaveChanges());
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Vill du spara ändringarna i Namnlös?"));
    EXPECT_EQ(messages()[0].buttons, MessageButtons::YesNoCancel);

    // Yes saves; cancelling the file name keeps the document open.
    env.prompter.answer(MessageAnswer::Yes).cancelFiles();
    EXPECT_FALSE(doc->askToSaveChanges());
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

struct OpenCase {
    const char* file;
    LoadResult result;
    int count;
    bool titled;
    int message; // 0 none
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.file;
}

class OpenEveryFormat : public DocumentTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenEveryFormat, OpensWithTheRightMessageAndTitle) {
    const OpenCase& c = GetParam();
    doc->newDocument();
    const QString path = glossaryFixture(QString::fromUtf8(c.file));
    EXPECT_EQ(doc->openDocument(path), c.result);
    EXPECT_EQ(doc->history().current().count(), c.count);
    EXPECT_EQ(doc->history().undoCount(), 0);
    if (c.titled) {
        EXPECT_EQ(doc->pathName(), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(doc->title(), QFileInfo(path).fileName());
    } else {
        EXPECT_TRUE(doc->pathName().isEmpty());
        EXPECT_TRUE(doc->history().fileName().empty());
        // Words read from another kind of file are not yet in any glossary file:
        // marked changed.
        const bool wordsOnly = c.result == LoadResult::PlainText || c.result == LoadResult::Kvtml ||
                               c.result == LoadResult::Csv;
        EXPECT_EQ(doc->title(),
                  wordsOnly ? QStringLiteral("* Namnlös") : QStringLiteral("Namnlös"));
        EXPECT_EQ(doc->isModified(), wordsOnly);
    }
    const auto shown = messages();
    if (c.message == 0) {
        EXPECT_TRUE(shown.empty());
        return;
    }
    ASSERT_EQ(shown.size(), 1u);
    const QString argument = c.message == 61032 ? QStringLiteral("1") : path;
    const QString expected = q(loadString(c.message)).replace(QStringLiteral("%s"), argument);
    EXPECT_EQ(shown[0].text, expected);
    EXPECT_EQ(shown[0].icon, c.message == 61025   ? MessageIcon::Error
                             : c.message == 61032 ? MessageIcon::Information
                                                  : MessageIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenEveryFormat,
    ::testing::Values(OpenCase{"v1.gls", LoadResult::Native, 2, true, 0},
                      OpenCase{"v12.gls", LoadResult::Native, 2, true, 0},
                      OpenCase{"v20.gls", LoadResult::Native, 2, true, 0},
                      OpenCase{"v23-ansi.gls", LoadResult::Native, 3, true, 0},
                      OpenCase{"v23-mini.gls", LoadResult::Native, 2, true, 0},
                      OpenCase{"v23-micro.gls", LoadResult::Native, 2, true, 0},
                      OpenCase{"v23-utf8.gls", LoadResult::Native, 3, true, 0},
                      OpenCase{"v23-utf16le.gls", LoadResult::Native, 3, true, 0},
                      OpenCase{"v23-utf16be.gls", LoadResult::Native, 3, true, 0},
                      OpenCase{"lossy-count.gls", LoadResult::NativeLossy, 1, true, 0},
                      OpenCase{"wordquiz.wq", LoadResult::Native, 4, false, 0},
                      OpenCase{"v24.gls", LoadResult::UnknownVersion, 3, false, 61029},
                      OpenCase{"wordquiz-v1.kvtml", LoadResult::Kvtml, 3, false, 0},
                      OpenCase{"three-languages.kvtml", LoadResult::Kvtml, 4, false, 61032},
                      OpenCase{"spreadsheet.csv", LoadResult::Csv, 3, false, 0},
                      OpenCase{"plain.txt", LoadResult::PlainText, 2, false, 61026},
                      OpenCase{"saknas.gls", LoadResult::Failed, 0, false, 61025}));

TEST_F(DocumentTest, AForeignFileIsSavedOverOnlyOnceChosenAsTheTarget) {
    const QString peer = env.path(QStringLiteral("ord.kvtml"));
    ASSERT_TRUE(QFile::copy(glossaryFixture(QStringLiteral("wordquiz-v1.kvtml")), peer));
    doc->openDocument(peer);
    EXPECT_EQ(recent.first(), peer);

    // Save asks for a glossary name rather than writing over the other program's file.
    const QString glossary = env.path(QStringLiteral("ord.gls"));
    env.prompter.answerFiles({glossary});
    ASSERT_TRUE(doc->saveOrAsk());
    ASSERT_EQ(env.prompter.questions().size(), 1u);
    EXPECT_TRUE(std::get<FileRequest>(env.prompter.questions()[0])
                    .fileName.endsWith(QStringLiteral(".gls")));
    WordList check;
    EXPECT_EQ(loadGlossary(check, toFsPath(u16(glossary))), LoadResult::Native);
    EXPECT_EQ(loadGlossary(check, toFsPath(u16(peer))), LoadResult::Kvtml);

    // Chosen under Save As, the format stays the target of a later Save.
    const QString kvtml = env.path(QStringLiteral("ny.kvtml"));
    env.prompter.answerFiles({kvtml});
    ASSERT_TRUE(doc->save(QString(), true));
    addEntries(1);
    ASSERT_TRUE(doc->saveOrAsk());
    EXPECT_EQ(env.prompter.questions().size(), 2u);
    EXPECT_EQ(loadGlossary(check, toFsPath(u16(kvtml))), LoadResult::Kvtml);
    EXPECT_EQ(check.count(), 4);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(DocumentTest, SendMailAttachesACopyAndLeavesTheSavedStateAlone) {
    doc->newDocument();
    addEntries(3);
    doc->updateTitleMark();
    doc->sendMail();
    ASSERT_EQ(env.shell.mailed().size(), 1);
    const QString copy = env.shell.mailed()[0];
    EXPECT_TRUE(QFileInfo(copy).isFile());
    EXPECT_TRUE(copy.endsWith(QStringLiteral(".gls")));
    WordList sent;
    EXPECT_EQ(loadGlossary(sent, toFsPath(u16(copy))), LoadResult::Native);
    EXPECT_EQ(sent.count(), 3);
    EXPECT_TRUE(doc->isModified());
    EXPECT_TRUE(doc->pathName().isEmpty());
    EXPECT_TRUE(doc->history().fileName().empty());
    EXPECT_EQ(doc->title(), QStringLiteral("* Namnlös"));

    // A saved file goes as it is.
    const QString file = env.path(QStringLiteral("sparad.gls"));
    ASSERT_TRUE(doc->save(file, true));
    doc->sendMail();
    EXPECT_EQ(env.shell.mailed().last(), file);
    EXPECT_FALSE(doc->isModified());
}

TEST_F(DocumentTest, ClosingRecordsWhetherAFileWasOpen) {
    doc->newDocument();
    doc.reset();
    EXPECT_FALSE(settings.misc.openOnClosing);

    doc = std::make_unique<GlossaryDocument>(settings, recent, manager);
    doc->openDocument(glossaryFixture(QStringLiteral("v20.gls")));
    doc.reset();
    EXPECT_TRUE(settings.misc.openOnClosing);
}

} // namespace
} // namespace lexicor::test
