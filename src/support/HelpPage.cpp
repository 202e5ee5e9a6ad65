#include "support/HelpPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QWidget>

#include "platform/Prompter.h"
#include "platform/Shell.h"
#include "support/DataFolders.h"

namespace lexicor {

QString helpPagePath(const QString& helpFile, const QString& applicationFolder) {
    const QString found = findDataFile(helpFile, applicationFolder);
    return found.isEmpty() ? QDir::cleanPath(QDir(applicationFolder).filePath(helpFile)) : found;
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
