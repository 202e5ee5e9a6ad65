#include "platform/Shell.h"

#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/StandardInstance.h"

namespace lexicor {

namespace {

// Starts the program and reports a failing exit later. The process belongs to the
// application, so it is deleted at exit at the latest; ending the opener then does not
// end the browser or mail program it started, which runs on by itself.
bool startWatched(const QString& program, const QStringList& arguments,
                  Shell::FailedLater failedLater) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failedLater = std::move(failedLater)](int exitCode, QProcess::ExitStatus status) {
            // An opener still running at exit is ended then; that is no failure.
            const bool failed = exitCode != 0 || status != QProcess::NormalExit;
            if (failed && failedLater && !QCoreApplication::closingDown())
                failedLater();
            process->deleteLater();
        });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

} // namespace

DesktopShell::DesktopShell(QString mailProgram, QString openProgram)
    : m_mailProgram(std::move(mailProgram)), m_openProgram(std::move(openProgram)) {}

bool DesktopShell::open(const QUrl& url, FailedLater failedLater) {
    // The desktop's launcher starts even for a file that is not there, so a missing
    // file is caught here.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    // An absolute path never begins with "-", nor does an address with a scheme, so
    // neither can pass for an option.
    const QString target = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                             : url.toString(QUrl::FullyEncoded);
    if (!url.isLocalFile() && url.scheme().isEmpty())
        return false;
    return startWatched(m_openProgram, {target}, std::move(failedLater));
}

bool DesktopShell::mailFile(const QString& path, FailedLater failedLater) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return startWatched(m_mailProgram, {QStringLiteral("--attach"), info.absoluteFilePath()},
                        std::move(failedLater));
}

Shell& Shell::standard() {
    return detail::standardInstance<DesktopShell>();
}

} // namespace lexicor
