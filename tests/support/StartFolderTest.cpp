#include "support/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt/QtPrinting.h"

namespace lexicor::test {
namespace {

QString userFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

TEST(StartFolder, CurrentFileThenRecentFileThenTheUsersFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("current")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("recent")));
    const QString current = dir.filePath(QStringLiteral("current/a.gls"));
    const QString recent = dir.filePath(QStringLiteral("recent/b.gls"));
    const QString gone = dir.filePath(QStringLiteral("gone/c.gls"));
    struct Case {
        const char* name;
        QString currentFile;
        QString recentFile;
        QString expected;
    };
    const Case cases[] = {
        {"current file", current, recent, dir.filePath(QStringLiteral("current"))},
        {"untitled", QString(), recent, dir.filePath(QStringLiteral("recent"))},
        {"current folder gone", gone, recent, dir.filePath(QStringLiteral("recent"))},
        {"no files", QString(), QString(), userFolder()},
        {"every folder gone", gone, gone, userFolder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(startFolder(c.currentFile, c.recentFile), c.expected);
    }
}

TEST(StartFolder, FolderChooserStartsInAnExistingFolderOnly) {
    QTemporaryDir dir;
    EXPECT_EQ(startFolderAt(dir.path()), dir.path());
    EXPECT_EQ(startFolderAt(dir.filePath(QStringLiteral("gone"))), userFolder());
    EXPECT_EQ(startFolderAt(QString()), userFolder());
}

} // namespace
} // namespace lexicor::test
