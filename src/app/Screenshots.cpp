// Not part of the program: takes the pictures of the main window that the README
// shows. Run under a virtual X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x800x24"
//       build/src/app/lexicor-screenshots docs/screenshots tests/data/app/resor.gls
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/AppIcons.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "app/ScreenshotSupport.h"
#include "editor/WordListView.h"
#include "settings/RegistryStore.h"

namespace {

using namespace lexicor::screenshots;

// Long enough for the windows to settle under a loaded X server.
constexpr int kSettleMs = 400;

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setWindowIcon(lexicor::applicationIcon());
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: lexicor-screenshots OUTPUT-FOLDER GLOSSARY\n";
        return 2;
    }
    const QDir out(args[1]);
    QTemporaryDir profileFolder;
    lexicor::RegistryStore store(
        profileFolder.filePath(QStringLiteral("settings.conf")).toStdU16String());
    {
        // A profile that has run before (no first-run offer) with a fixed window size.
        lexicor::AppSettings settings(store);
        settings.setDefaults();
        settings.save();
        lexicor::ProfileData profile(store);
        profile.setWindowPlacement({1, 24, 24, 24 + 560, 24 + 900});
        profile.flush();
    }

    lexicor::Application app(store);
    if (!app.start({}))
        return 1;
    lexicor::MainWindow& frame = *app.mainWindow();
    bool ok = saveWindow(frame, out.filePath(QStringLiteral("empty.png")), kSettleMs);

    frame.openDocumentFile(args[2]);
    ok = saveWindow(frame, out.filePath(QStringLiteral("glossary.png")), kSettleMs) && ok;

    app.settings().editor.showEditFields = true;
    frame.view().layoutControls();
    frame.view().selectEntry(3);
    ok = saveWindow(frame, out.filePath(QStringLiteral("edit-fields.png")), kSettleMs) && ok;

    // The edit menu opened over the window, to see the images, texts and
    // accelerators of the menu items.
    QMenu* edit =
        frame.menuBar()->actions().value(1) ? frame.menuBar()->actions()[1]->menu() : nullptr;
    if (edit) {
        const QRect item = frame.menuBar()->actionGeometry(frame.menuBar()->actions()[1]);
        edit->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
        settle(kSettleMs);
        QPixmap picture = frame.grab();
        QPainter painter(&picture);
        painter.drawPixmap(frame.mapFromGlobal(edit->pos()), edit->grab());
        painter.end();
        const QString path = out.filePath(QStringLiteral("menu.png"));
        ok = picture.save(path) && ok;
        QTextStream(stdout) << "wrote " << path << '\n';
        edit->close();
    }

    frame.close();
    app.shutDown();
    return ok ? 0 : 1;
}
