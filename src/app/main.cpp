#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCommandLineParser>

#include "app/AppIcons.h"
#include "app/Application.h"
#include "platform/SpeechThread.h"
#include "settings/RegistryStore.h"
#include "version/Version.h"

namespace {

// --help and --version answer without a display. Other options are left to the
// second reading, once Qt has taken its own (-style, -platform) from the arguments.
void answerInformationOptions(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lexicor"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(lexicor::kVersion));
    QCommandLineParser options;
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"),
                                  QStringLiteral("A glossary to open at start."),
                                  QStringLiteral("[file]"));
    options.parse(QCoreApplication::arguments());
    if (options.isSet(help))
        options.showHelp(0);
    if (options.isSet(version))
        options.showVersion();
}

// Without a display Qt would abort the program with a message about its plug-ins.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int run(int argc, char* argv[]) {
    answerInformationOptions(argc, argv);
    if (!hasDisplay()) {
        std::fputs("lexicor: no display to open a window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set); lexicor-tool works without one\n",
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    // The menu items carry the toolbar's images, whatever the desktop prefers.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setApplicationVersion(QString::fromLatin1(lexicor::kVersion));
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[file]"));
    options.process(application);
    QApplication::setWindowIcon(lexicor::applicationIcon());

    lexicor::Application app(lexicor::RegistryStore::user());
    if (!app.start(QApplication::arguments().mid(1)))
        return 1;
    const int status = QApplication::exec();
    app.shutDown();
    return status;
}

} // namespace

int main(int argc, char* argv[]) {
    const int status = run(argc, argv);
    // A speech thread still inside the speech service's set-up cannot be stopped,
    // and waiting would hold the exit for seconds. Everything is saved and Qt is
    // gone by now, so the process ends under that thread rather than destroying the
    // libraries it runs in beneath it.
    if (!lexicor::speechThreadsEnded(std::chrono::milliseconds(0))) {
        // Only our own streams: the speech library's socket stream is locked by its
        // reader thread, and flushing every stream would wait on it.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
