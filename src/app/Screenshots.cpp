// Not part of the program: takes the pictures of the main window that the README
// shows. Run under a virtual X server, e.g.
//   xvfb-run -a -s "-screen 0 1280x800x24"
//       build/src/app/lexicor-screenshots docs/screenshots tests/data/app/resor.gls
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/AppIcons.h"
#include "app/Application.h"
#include "app/MainWindow.h"
#include "editor/WordListView.h"
#include "settings/RegistryStore.h"

namespace {

void settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget& window, const QString& path) {
    settle(400);
    const bool ok = window.grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << '\n';
    return ok;
}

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
    bool ok = save(frame, out.filePath(QStringLiteral("empty.png")));

    frame.openDocumentFile(args[2]);
    ok = save(frame, out.filePath(QStringLiteral("glossary.png"))) && ok;

    app.settings().editor.showEditFields = true;
    frame.view().layoutControls();
    frame.view().selectEntry(3);
    ok = save(frame, out.filePath(QStringLiteral("edit-fields.png"))) && ok;

    // The edit menu opened over the window, to see the images, texts and
    // accelerators of the menu items.
    QMenu* edit =
        frame.menuBar()->actions().value(1) ? frame.menuBar()->actions()[1]->menu() : nullptr;
    if (edit) {
        const QRect item = frame.menuBar()->actionGeometry(frame.menuBar()->actions()[1]);
        edit->popup(frame.menuBar()->mapToGlobal(item.bottomLeft()));
        settle(400);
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
