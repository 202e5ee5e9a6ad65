#include "app/FileAssociation.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace lexicor {

namespace {

// The sources are the files the package installs too (data/ and the icon), built
// into the program.
constexpr char kMimeSource[] = ":/lexicor/data/lexicor-mime.xml";
constexpr char kDesktopSource[] = ":/lexicor/data/lexicor.desktop";
constexpr char kIconSource[] = ":/lexicor/icons/lexicor.svg";
constexpr int kToolTimeoutMs = 60000;

QString userDataFolder() {
    // Relative values are invalid by the base directory rules and are ignored.
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QByteArray readSource(const char* path) {
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data) {
    if (data.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// The packaged entry starts the program from the path; this one names the program
// that asked, wherever it lies.
QByteArray userDesktopEntry(const QByteArray& source, const QString& exec) {
    QList<QByteArray> lines = source.split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith("Exec="))
            line = "Exec=" + exec.toUtf8();
    }
    return lines.join('\n');
}

// Runs a tool directly with its arguments, never through a shell. False when it is
// missing, does not finish or fails.
bool runTool(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(found, arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QString desktopExecLine(const QString& programPath) {
    if (programPath.contains(QLatin1Char('\n')) || programPath.contains(QLatin1Char('\r')))
        return {};
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    QString argument = programPath;
    argument.replace(QLatin1Char('%'), QLatin1String("%%"));
    const bool quote =
        std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
    if (quote) {
        QString quoted;
        for (QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        argument = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // The value of a string key escapes its backslashes once more.
    argument.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return argument + QStringLiteral(" %F");
}

bool associateGlossaryFiles(const QString& programPath) {
    const QString exec = desktopExecLine(QFileInfo(programPath).absoluteFilePath());
    if (exec.isEmpty())
        return false;
    const QString data = userDataFolder();
    const QString mimeFolder = data + QStringLiteral("/mime");
    const QString applications = data + QStringLiteral("/applications");
    if (!writeFile(mimeFolder + QStringLiteral("/packages/lexicor.xml"), readSource(kMimeSource)) ||
        !writeFile(applications + QLatin1Char('/') + QLatin1String(kDesktopEntryName),
                   userDesktopEntry(readSource(kDesktopSource), exec)) ||
        !writeFile(data + QStringLiteral("/icons/hicolor/scalable/apps/lexicor.svg"),
                   readSource(kIconSource)))
        return false;
    // The databases are caches: without their tools the desktop reads the files.
    runTool(QStringLiteral("update-mime-database"), {mimeFolder});
    runTool(QStringLiteral("update-desktop-database"), {applications});
    return runTool(QStringLiteral("xdg-mime"),
                   {QStringLiteral("default"), QLatin1String(kDesktopEntryName),
                    QLatin1String(kGlossaryMimeType)});
}

} // namespace lexicor
