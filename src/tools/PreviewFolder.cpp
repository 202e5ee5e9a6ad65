#include "tools/PreviewFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lexicor {
namespace {

QString makeFolder() {
    for (auto location : {QStandardPaths::RuntimeLocation, QStandardPaths::CacheLocation}) {
        const QString base = QStandardPaths::writableLocation(location);
        if (base.isEmpty() || !QDir().mkpath(base)) {
            continue;
        }
        // QTemporaryDir creates the folder with a random name and owner-only access.
        QTemporaryDir folder(base + QStringLiteral("/lexicor-preview-XXXXXX"));
        if (folder.isValid()) {
            folder.setAutoRemove(false);
            return folder.path();
        }
    }
    return {};
}

} // namespace

QString previewFolder() {
    static QString folder;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = makeFolder();
    }
    return folder;
}

} // namespace lexicor
