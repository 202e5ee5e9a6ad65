#include <QApplication>
#include <QCommandLineParser>

#include "app/AppIcons.h"
#include "app/Application.h"
#include "settings/RegistryStore.h"
#include "version/Version.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The menu items carry the toolbar's images, whatever the desktop prefers.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setApplicationVersion(QString::fromLatin1(lexicor::kVersion));
    QCommandLineParser options;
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
