#pragma once

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lexicor::test {

// A desktop icon theme made in a temporary folder and made the application's for
// the test: one magenta 16 x 16 picture for each of `names`.
class IconThemeFixture {
public:
    explicit IconThemeFixture(const QStringList& names)
        : m_searchPaths(QIcon::themeSearchPaths()), m_themeName(QIcon::themeName()) {
        const QDir dir(m_folder.path());
        EXPECT_TRUE(dir.mkpath(QStringLiteral("fixture/16x16/actions")));
        QFile index(dir.filePath(QStringLiteral("fixture/index.theme")));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Fixture\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        for (const QString& name : names)
            EXPECT_TRUE(picture.save(
                dir.filePath(QStringLiteral("fixture/16x16/actions/%1.png").arg(name))));
        QIcon::setThemeSearchPaths({m_folder.path()});
        QIcon::setThemeName(QStringLiteral("fixture"));
    }
    ~IconThemeFixture() {
        QIcon::setThemeName(m_themeName);
        QIcon::setThemeSearchPaths(m_searchPaths);
    }
    IconThemeFixture(const IconThemeFixture&) = delete;
    IconThemeFixture& operator=(const IconThemeFixture&) = delete;

private:
    QTemporaryDir m_folder;
    QStringList m_searchPaths;
    QString m_themeName;
};

} // namespace lexicor::test
