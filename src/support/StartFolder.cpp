#include "support/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexicor {
namespace {

QString existingFolderOf(const QString& file) {
    if (file.isEmpty())
        return {};
    const QString folder = QFileInfo(file).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString userFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString startFolder(const QString& currentFile, const QString& recentFile) {
    for (const QString& file : {currentFile, recentFile}) {
        if (QString folder = existingFolderOf(file); !folder.isEmpty())
            return folder;
    }
    return userFolder();
}

QString startFolderAt(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QFileInfo(folder).absoluteFilePath()
                                                          : userFolder();
}

} // namespace lexicor
