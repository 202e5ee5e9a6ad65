#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/LockKeys.h"
#include "platform/Shell.h"
#include "platform/Sound.h"
#include "qt/QtPrinting.h"

namespace lexicor::test {
namespace {

const QString kOwnFormat = QStringLiteral("application/x-lexicor-entries");

void checkRoundTrip(Clipboard& clipboard) {
    ClipboardData first;
    first.setText(QStringLiteral("hund\tdog\r\n"));
    first.setRtf(QByteArrayLiteral("{\\rtf1\\ansi {g\\u246?ra}}"));
    first.setData(kOwnFormat, QByteArrayLiteral("0\r\nhund\r\n1\r\ndog\r\n\r\n"));
    clipboard.put(first);

    EXPECT_EQ(clipboard.text(), QStringLiteral("hund\tdog\r\n"));
    EXPECT_TRUE(clipboard.hasFormat(kRtfMimeType));
    EXPECT_EQ(clipboard.data(kRtfMimeType), QByteArrayLiteral("{\\rtf1\\ansi {g\\u246?ra}}"));
    EXPECT_EQ(clipboard.data(kOwnFormat), QByteArrayLiteral("0\r\nhund\r\n1\r\ndog\r\n\r\n"));

    // A later copy of text alone leaves none of the earlier formats behind.
    ClipboardData second;
    second.setText(QStringLiteral("katt"));
    clipboard.put(second);
    EXPECT_EQ(clipboard.text(), QStringLiteral("katt"));
    EXPECT_FALSE(clipboard.hasFormat(kOwnFormat));
    EXPECT_TRUE(clipboard.data(kRtfMimeType).isEmpty());

    ClipboardData ownOnly;
    ownOnly.setData(kOwnFormat, QByteArrayLiteral("x"));
    clipboard.put(ownOnly);
    EXPECT_FALSE(clipboard.text().has_value());
}

TEST(Clipboard, SystemClipboardCarriesSeveralFormatsAtOnce) {
    checkRoundTrip(Clipboard::standard());
}

TEST(Clipboard, MemoryClipboardBehavesAlike) {
    MemoryClipboard clipboard;
    checkRoundTrip(clipboard);
}

// A short mono 8 kHz 16-bit WAV of silence.
QByteArray silentWav() {
    const quint32 samples = 800;
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return wav;
}

TEST(Sound, PlaysAndSkipsBadFilesWithoutAnAudioDevice) {
    QTemporaryDir dir;
    const QString good = QDir(dir.path()).filePath(QStringLiteral("ratt.wav"));
    const QString bad = QDir(dir.path()).filePath(QStringLiteral("fel.wav"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(silentWav());
    file.close();
    QFile junk(bad);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a sound");
    junk.close();

    // Each play, good file or bad, returns at once and leaves the event loop running.
    SoundPlayer& player = SoundPlayer::standard();
    for (const QString& path : {good, bad, QStringLiteral("/nonexistent.wav"), good, good}) {
        SCOPED_TRACE(path.toStdString());
        bool loopRan = false;
        QTimer::singleShot(0, [&] { loopRan = true; });
        player.play(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return loopRan; }, 5000));
    }
}

class MailShell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fakeMailer = QDir(dir.path()).filePath(QStringLiteral("fake-mailer"));
        output = QDir(dir.path()).filePath(QStringLiteral("arguments"));
        QFile script(fakeMailer);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                     "mv \"$0.tmp\" \"$(dirname \"$0\")/arguments\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList argumentsSeen() const {
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(output) && !deadline.hasExpired())
            QTest::qWait(10);
        QFile file(output);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QString fakeMailer;
    QString output;
};

TEST_F(MailShell, PassesTheFileAsOneArgumentWithoutAShell) {
    // Quotes, a command substitution and a semicolon must reach the mailer verbatim.
    const QString attachment =
        QDir(dir.path()).filePath(QStringLiteral("Engelska $(touch pwned); 'a\" b.gls"));
    QFile file(attachment);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    DesktopShell shell(fakeMailer);
    ASSERT_TRUE(shell.mailFile(attachment));
    EXPECT_EQ(argumentsSeen(), (QStringList{QStringLiteral("--attach"), attachment}));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

TEST_F(MailShell, AHandlerThatFailsIsReportedWhenItEnds) {
    // xdg-open and xdg-email start even on a desktop without a browser or mail
    // program; only their exit status says so.
    const QString failing = QDir(dir.path()).filePath(QStringLiteral("no-method-available"));
    QFile script(failing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString page = QDir(dir.path()).filePath(QStringLiteral("se.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    DesktopShell shell(failing, failing);
    bool openFailed = false;
    bool mailFailed = false;
    ASSERT_TRUE(shell.open(QUrl::fromLocalFile(page), [&] { openFailed = true; }));
    ASSERT_TRUE(shell.mailFile(page, [&] { mailFailed = true; }));
    QDeadlineTimer deadline(10000);
    while (!(openFailed && mailFailed) && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_TRUE(openFailed);
    EXPECT_TRUE(mailFailed);

    bool succeededFailed = false;
    DesktopShell working(fakeMailer, fakeMailer);
    ASSERT_TRUE(working.open(QUrl::fromLocalFile(page), [&] { succeededFailed = true; }));
    EXPECT_EQ(argumentsSeen(), QStringList{page});
    // The handler's process is gone once its end has been handled.
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return QCoreApplication::instance()
                ->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)
                .isEmpty();
        },
        10000));
    EXPECT_FALSE(succeededFailed) << "a handler that exits with 0 is no failure";
}

TEST_F(MailShell, MissingFilesAreRefusedBeforeAnythingStarts) {
    DesktopShell shell(fakeMailer);
    EXPECT_FALSE(shell.mailFile(QDir(dir.path()).filePath(QStringLiteral("saknas.gls"))));
    EXPECT_FALSE(shell.open(QUrl::fromLocalFile(QDir(dir.path()).filePath(QStringLiteral("x")))));
    // Had a refused call started the mailer, its arguments would come before these.
    const QString present = QDir(dir.path()).filePath(QStringLiteral("finns.gls"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(shell.mailFile(present));
    EXPECT_EQ(argumentsSeen(), (QStringList{QStringLiteral("--attach"), present}));
}

TEST(LockKeys, UnknownWhereTheDisplayServerCannotTell) {
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        GTEST_SKIP() << "runs on the offscreen platform";
    for (LockKey key : {LockKey::Caps, LockKey::Num, LockKey::Scroll})
        EXPECT_FALSE(LockKeyState::standard().isOn(key).has_value());
}

} // namespace
} // namespace lexicor::test
