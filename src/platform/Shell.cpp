#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

#include "platform/StandardInstance.h"

namespace lexicor {

DesktopShell::DesktopShell(QString mailProgram) : m_mailProgram(std::move(mailProgram)) {}

bool DesktopShell::open(const QUrl& url) {
    // The desktop's launcher reports success once it has started, even for a
    // file that is not there, so a missing file is caught here.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::mailFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    // An absolute path never begins with "-", so it cannot pass for an option.
    return QProcess::startDetached(m_mailProgram,
                                   {QStringLiteral("--attach"), info.absoluteFilePath()});
}

Shell& Shell::standard() {
    return detail::standardInstance<DesktopShell>();
}

} // namespace lexicor
