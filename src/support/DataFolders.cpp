#include "support/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lexicor {

QString findDataFile(const QString& relative, const QString& applicationFolder) {
    const QDir folder(applicationFolder);
    for (const QString& candidate :
         {folder.filePath(relative),
          folder.filePath(QStringLiteral("../share/lexicor/") + relative)}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    }
    return {};
}

QString findDataFile(const QString& relative) {
    return findDataFile(relative, QCoreApplication::applicationDirPath());
}

} // namespace lexicor
