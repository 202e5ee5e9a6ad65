// Saves pictures of the find window in its four layouts, for looking at them by eye:
// find-plain.png, find-advanced.png, find-dictionary.png and
// find-dictionary-advanced.png in the folder given as the argument, and the whole
// screen with the window beside a main window at the screen's right edge
// (find-placement.png).
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>

#include "doubles/NullViewHost.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

namespace {

const char16_t* const kWords[][3] = {
    {u"katt", u"cat", u"ett husdjur"},  {u"hund", u"dog", u""},
    {u"kanin", u"rabbit * bunny", u""}, {u"kaka", u"cake", u"bakas i ugnen"},
    {u"skal", u"shell", u""},           {u"kaffe", u"coffee", u""},
    {u"kalv", u"calf", u"ung ko"},      {u"karta", u"map", u""},
    {u"fönster", u"window", u""},       {u"kastrull", u"saucepan", u""},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    lexicor::WordListHistory history;
    lexicor::AppSettings settings;
    history.current().setLanguageName(0, u"Svenska");
    history.current().setLanguageName(1, u"Engelska");
    for (std::size_t i = 0; i < std::size(kWords); ++i)
        history.current().addEntry(kWords[i][0], kWords[i][1], kWords[i][2],
                                   {.flag1 = i % 3 == 0, .flag2 = i % 4 == 1});
    lexicor::test::NullViewHost host;
    lexicor::WordListView view(history, settings, lexicor::builtinResources(), host);
    view.resize(720, 480);
    view.show();
    view.documentLoaded();
    lexicor::FindWindow find(view, history, settings, lexicor::builtinResources());

    settings.find.findText = u"ka";
    // The advanced layouts show both flag images: flagged in language 1, not in 2.
    settings.find.flag1 = 1;
    settings.find.flag2 = 2;
    struct Shot {
        const char* file;
        bool dictionary;
        bool advanced;
    };
    const Shot shots[] = {{"find-plain.png", false, false},
                          {"find-advanced.png", false, true},
                          {"find-dictionary.png", true, false},
                          {"find-dictionary-advanced.png", true, true}};
    for (const Shot& shot : shots) {
        settings.find.dictionary = shot.dictionary;
        settings.find.advancedSearch = shot.advanced;
        find.closeFind();
        find.openFind();
        lexicor::FindDialog& dialog = *find.dialog();
        dialog.storeOptions();
        dialog.dictionarySearch();
        app.processEvents();
        dialog.grab().save(out.filePath(QLatin1String(shot.file)));
    }

    find.closeFind();
    const QRect area = view.screen()->availableGeometry();
    view.move(area.right() + 1 - view.frameGeometry().width() - 40, area.top() + 60);
    for (int i = 0; i < 20; ++i)
        app.processEvents();
    find.openFind();
    // The live search runs once the typing delay has passed.
    QEventLoop wait;
    QTimer::singleShot(1200, &wait, &QEventLoop::quit);
    wait.exec();
    view.screen()->grabWindow(0).save(out.filePath(QStringLiteral("find-placement.png")));
    return 0;
}
