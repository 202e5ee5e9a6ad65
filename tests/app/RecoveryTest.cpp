#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/GlossaryDocument.h"
#include "app/QuitSignals.h"
#include "app/RecoveryCopy.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "resources/ResourceIds.h"
#include "support/WindowTexts.h"

namespace lexicor::test {
namespace {

// The entries of a glossary file, or -1 when it does not read as one of ours.
int entriesIn(const QString& path) {
    WordList list;
    const LoadResult result = loadGlossary(list, toFsPath(u16(path)));
    return result == LoadResult::Native ? list.count() : -1;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class RecoveryTest : public RunningAppTest {
protected:
    RecoveryTest() { storeSettingsOfAnEarlierRun(*env.store); }

    QString folder() const { return RecoveryCopy::folder(); }

    // One change to the glossary, as a command makes it.
    void change(MainWindow& frame) {
        frame.document().history().edit().addEntry(u"regn", u"rain", u"");
        frame.document().updateTitleMark();
    }

    // Writes the copy on the worker now and waits for it.
    bool writeCopy() {
        RecoveryCopy& recovery = *m_app->recoveryCopy();
        QSignalSpy finished(&recovery, &RecoveryCopy::writeFinished);
        recovery.startWrite();
        return finished.wait(20000) && finished.first().first().toBool();
    }

    // A copy that a program which did not end normally left, of `source`.
    void leaveCopy(const QString& id, const QByteArray& glossary, const QString& source) {
        QDir().mkpath(folder());
        writeFile(folder() + QLatin1Char('/') + id + QStringLiteral(".gls"), glossary);
        writeFile(folder() + QLatin1Char('/') + id + QStringLiteral(".source"), source.toUtf8());
    }

    QStringList filesInFolder() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(RecoveryTest, ACopyIsKeptPrivatelyWhileChangesAreUnsavedAndGoesWhenSaved) {
    const QString original = copyOf(QStringLiteral("v12.gls"), QStringLiteral("words.gls"));
    MainWindow& frame = start({original});
    const int entries = frame.document().history().current().count();
    change(frame);

    ASSERT_TRUE(writeCopy());
    const RecoveryCopy& recovery = *m_app->recoveryCopy();
    EXPECT_EQ(entriesIn(recovery.copyPath()), entries + 1);
    EXPECT_EQ(readAll(recovery.sourcePath()), QFileInfo(original).absoluteFilePath());
    EXPECT_EQ(entriesIn(original), entries) << "the file itself is untouched";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    ASSERT_TRUE(frame.document().saveOrAsk());
    EXPECT_FALSE(QFileInfo::exists(recovery.copyPath()));
    EXPECT_FALSE(QFileInfo::exists(recovery.sourcePath()));
    quit();
    EXPECT_TRUE(filesInFolder().isEmpty()) << filesInFolder().join(u' ').toStdString();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(RecoveryTest, ChangesTheUserDropsTakeTheCopyWithThem) {
    MainWindow& frame = start();
    change(frame);
    ASSERT_TRUE(writeCopy());
    EXPECT_EQ(readAll(m_app->recoveryCopy()->sourcePath()), QString()) << "untitled";
    env.prompter.answer(MessageAnswer::No);
    const QString other = copyOf(QStringLiteral("v12.gls"), QStringLiteral("a.gls"));
    ASSERT_TRUE(frame.openDocumentFile(other));
    EXPECT_FALSE(QFileInfo::exists(m_app->recoveryCopy()->copyPath())) << "at Open";

    change(frame);
    ASSERT_TRUE(writeCopy());
    EXPECT_EQ(readAll(m_app->recoveryCopy()->sourcePath()), QFileInfo(other).absoluteFilePath());
    env.prompter.answer(MessageAnswer::No);
    quit();
    EXPECT_TRUE(filesInFolder().isEmpty()) << "at close";
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(RecoveryTest, ACopyDroppedWhileItIsWrittenDoesNotComeBack) {
    MainWindow& frame = start();
    for (int i = 0; i < 20000; ++i)
        frame.document().history().current().addEntry(u"ord" + u16(QString::number(i)), u"word",
                                                      u"");
    frame.document().history().current().setSaved(false);
    frame.document().updateTitleMark();
    RecoveryCopy& recovery = *m_app->recoveryCopy();
    QSignalSpy finished(&recovery, &RecoveryCopy::writeFinished);
    recovery.startWrite();
    recovery.remove();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(QFileInfo::exists(recovery.copyPath()));
    frame.document().history().current().setSaved(true);
    quit();
}

TEST_F(RecoveryTest, AFailedWriteIsTriedAgainWithoutAFurtherChange) {
    MainWindow& frame = start();
    change(frame);
    {
        const ScopedAtomicFileFault diskFull([](AtomicFile::Step step, int) {
            return step == AtomicFile::Step::Rename ? ENOSPC : 0;
        });
        EXPECT_FALSE(writeCopy());
    }
    EXPECT_FALSE(QFileInfo::exists(m_app->recoveryCopy()->copyPath()));
    ASSERT_TRUE(writeCopy());
    EXPECT_EQ(entriesIn(m_app->recoveryCopy()->copyPath()), 1);
    env.prompter.answer(MessageAnswer::No);
    quit();
}

TEST_F(RecoveryTest, TheSessionEndAsksAsAtCloseOrKeepsTheCopyWhenItMayNotAsk) {
    MainWindow& frame = start();
    change(frame);
    EXPECT_TRUE(m_app->commitSessionData(false));
    EXPECT_TRUE(env.prompter.messages().empty()) << "no question when it may not ask";
    EXPECT_EQ(entriesIn(m_app->recoveryCopy()->copyPath()), 1);

    env.prompter.answer(MessageAnswer::Cancel);
    EXPECT_FALSE(m_app->commitSessionData(true)) << "cancelled: the session must not end";
    EXPECT_TRUE(QFileInfo::exists(m_app->recoveryCopy()->copyPath()));

    env.prompter.answer(MessageAnswer::No);
    EXPECT_TRUE(m_app->commitSessionData(true));
    EXPECT_FALSE(QFileInfo::exists(m_app->recoveryCopy()->copyPath()));
    EXPECT_FALSE(m_app->recoveryCopy()->writeNow()) << "dropped until the next change";
    EXPECT_EQ(env.prompter.messages().size(), 2u);

    env.prompter.answer(MessageAnswer::No);
    quit();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(RecoveryTest, ALeftCopyIsRestoredAsTheUnsavedGlossaryOfItsFile) {
    const QString original = copyOf(QStringLiteral("v12.gls"), QStringLiteral("words.gls"));
    const int entries = entriesIn(original);
    ASSERT_GT(entries, 0);
    QFile::remove(original); // Save must write it again from the copy
    leaveCopy(QStringLiteral("4242"), readAll(glossaryFixture(QStringLiteral("v12.gls"))).toUtf8(),
              original);

    env.prompter.answer(MessageAnswer::Yes);
    MainWindow& frame = start();
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    const MessageRequest question = env.prompter.messages()[0];
    EXPECT_EQ(question.text,
              q(loadString(strings::kRecoveryQuestion))
                  .replace(QStringLiteral("%s"), QDir::toNativeSeparators(original)));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    GlossaryDocument& doc = frame.document();
    EXPECT_EQ(doc.history().current().count(), entries);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.pathName(), original);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("* words.gls – Lexicor"));
    EXPECT_FALSE(QFileInfo::exists(folder() + QStringLiteral("/4242.gls")));

    ASSERT_TRUE(doc.saveOrAsk());
    EXPECT_EQ(entriesIn(original), entries);
    quit();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(RecoveryTest, NoRemovesALeftCopyAndAnUnreadableOneStays) {
    leaveCopy(QStringLiteral("4242"), "not a glossary", QString());
    env.prompter.answer(MessageAnswer::Yes).answer(MessageAnswer::Ok);
    MainWindow& frame = start();
    ASSERT_EQ(env.prompter.messages().size(), 2u);
    EXPECT_TRUE(env.prompter.messages()[0].text.contains(q(loadString(strings::kUntitled))));
    EXPECT_EQ(env.prompter.messages()[1].icon, MessageIcon::Error);
    EXPECT_EQ(frame.document().history().current().count(), 0);
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/4242.gls")));
    quit();

    env.prompter.answer(MessageAnswer::No);
    start();
    EXPECT_EQ(env.prompter.messages().size(), 3u) << "asked again";
    EXPECT_TRUE(filesInFolder().filter(QStringLiteral("4242")).isEmpty());
    quit();
    start();
    EXPECT_EQ(env.prompter.messages().size(), 3u) << "and not again";
    quit();
    EXPECT_TRUE(env.prompter.problems().isEmpty());
}

TEST_F(RecoveryTest, ACopyOfAProgramStillRunningIsNotOffered) {
    leaveCopy(QStringLiteral("4242"), readAll(glossaryFixture(QStringLiteral("v12.gls"))).toUtf8(),
              QString());
    // The other program holds the lock on its copy.
    const int lock = ::open(QFile::encodeName(folder() + QStringLiteral("/4242.lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    start();
    EXPECT_TRUE(env.prompter.messages().empty());
    quit();
    EXPECT_TRUE(QFileInfo::exists(folder() + QStringLiteral("/4242.gls")));
    ::close(lock);
}

TEST(QuitSignalsTest, ASignalArrivesOnTheEventLoopAndASecondOneWouldEndTheProgram) {
    QuitSignals signals;
    ASSERT_TRUE(signals.isInstalled());
    QSignalSpy received(&signals, &QuitSignals::received);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_TRUE(received.wait(10000));
    EXPECT_EQ(received.first().first().toInt(), SIGHUP);
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction current {};
        ASSERT_EQ(::sigaction(signalNumber, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << signalNumber;
    }
}

class SignalEndsTheProgram : public ::testing::TestWithParam<int> {};

TEST_P(SignalEndsTheProgram, KeepingTheSettingsAndTheUnsavedGlossary) {
    AppTestEnvironment env;
    storeSettingsOfAnEarlierRun(*env.store);
    QProcess child;
    child.setProgram(QStringLiteral(LEXICOR_SIGNAL_CHILD));
    child.setArguments({env.path(QStringLiteral("settings.conf"))});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    ASSERT_TRUE(child.waitForStarted(30000));
    QByteArray output;
    while (!output.contains("ready\n") && child.waitForReadyRead(60000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();

    const qint64 pid = child.processId();
    ASSERT_EQ(::kill(pid_t(pid), GetParam()), 0);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);

    const std::unique_ptr<RegistryStore> store = env.reopenedStore();
    AppSettings settings(*store);
    settings.load();
    EXPECT_EQ(settings.editor.author, u"Changed in the session");
    const QString base = RecoveryCopy::folder() + QLatin1Char('/') + QString::number(pid);
    EXPECT_EQ(entriesIn(base + QStringLiteral(".gls")), 1);
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral(".source")));
}

INSTANTIATE_TEST_SUITE_P(QuitSignals, SignalEndsTheProgram,
                         ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Term"
                                                : info.param == SIGHUP ? "Hangup"
                                                                       : "Interrupt");
                         });

} // namespace
} // namespace lexicor::test
