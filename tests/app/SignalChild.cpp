// The program as the user runs it, with one unsaved change and a setting changed
// during the session, waiting to be ended by a signal. Prints "ready" once it waits.
#include <cstdio>

#include <QApplication>

#include "app/Application.h"
#include "app/GlossaryDocument.h"
#include "app/MainWindow.h"
#include "doubles/ScriptedPrompter.h"
#include "platform/Installable.h"
#include "settings/RegistryStore.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    lexicor::test::ScriptedPrompter prompter;
    lexicor::ScopedOverride<lexicor::Prompter> prompterOverride{prompter};
    lexicor::RegistryStore store(QString::fromLocal8Bit(argv[1]).toStdU16String());
    lexicor::Application app(store);
    if (!app.start({}))
        return 1;
    app.settings().editor.author = u"Changed in the session";
    lexicor::GlossaryDocument& doc = app.mainWindow()->document();
    doc.history().edit().addEntry(u"hus", u"house", u"");
    doc.updateTitleMark();
    std::puts("ready");
    std::fflush(stdout);
    const int status = QApplication::exec();
    app.shutDown();
    return status;
}
