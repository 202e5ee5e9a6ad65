#include <QApplication>

#include "app/AppIcons.h"
#include "app/CLexicorApp.h"
#include "settings/RegistryStore.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setWindowIcon(lexicor::applicationIcon());

    lexicor::CLexicorApp app(lexicor::RegistryStore::user());
    if (!app.initInstance(QApplication::arguments().mid(1)))
        return 1;
    const int status = QApplication::exec();
    app.exitInstance();
    return status;
}
