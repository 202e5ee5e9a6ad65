#include "support/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "platform/Prompter.h"
#include "platform/Shell.h"

namespace lexicor {

QString helpPagePath(const QString& helpFile, const QString& applicationFolder) {
    const QDir folder(applicationFolder);
    QString beside = QDir::cleanPath(folder.filePath(helpFile));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral("../share/lexicor/") + helpFile));
    return QFileInfo::exists(installed) ? installed : beside;
}

bool openHelpPage(QWidget* owner, const QString& helpFile, const QString& failureText) {
    const QString path = helpPagePath(helpFile, QCoreApplication::applicationDirPath());
    const QPointer<QWidget> window(owner);
    const auto failed = [window, failureText] {
        showMessage(window.data(), failureText, MessageIcon::Warning);
    };
    if (Shell::current().openFile(path, failed))
        return true;
    failed();
    return false;
}

} // namespace lexicor
