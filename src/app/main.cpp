#include <QApplication>

#include "app/AppIcons.h"
#include "app/CLexicorApp.h"
#include "settings/RegistryStore.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The menu items carry the toolbar's images, whatever the desktop prefers.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setWindowIcon(lexicor::applicationIcon());

    lexicor::CLexicorApp app(lexicor::RegistryStore::user());
    if (!app.initInstance(QApplication::arguments().mid(1)))
        return 1;
    const int status = QApplication::exec();
    app.exitInstance();
    return status;
}
