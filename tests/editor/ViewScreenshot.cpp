// Saves pictures of the word list view in its main states, for looking at the
// layout by eye: view-empty.png, view-entries.png, view-edit-fields.png and
// view-in-place-edit.png in the
// folder given as the argument.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>

#include "doubles/NullViewHost.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

namespace {

const char16_t* const kWords[20][3] = {
    {u"katt", u"cat", u"ett husdjur"},
    {u"hund", u"dog", u""},
    {u"häst", u"horse", u""},
    {u"ko", u"cow", u"ger mjölk"},
    {u"får", u"sheep", u""},
    {u"gris", u"pig", u""},
    {u"höna", u"hen * chicken", u""},
    {u"anka", u"duck", u""},
    {u"gås", u"goose", u"plural: geese"},
    {u"kanin", u"rabbit * bunny", u""},
    {u"mus", u"mouse", u"plural: mice"},
    {u"räv", u"fox", u""},
    {u"varg", u"wolf", u""},
    {u"björn", u"bear", u""},
    {u"älg", u"moose [amerikansk]", u""},
    {u"ekorre", u"squirrel", u""},
    {u"igelkott", u"hedgehog", u""},
    {u"uggla", u"owl", u""},
    {u"örn", u"eagle", u""},
    {u"fjäril", u"butterfly", u"en insekt"},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    lexicor::WordListHistory history;
    lexicor::AppSettings settings;
    settings.editor.showEditFields = false;
    history.current().setLanguageName(0, u"Svenska");
    history.current().setLanguageName(1, u"Engelska");
    lexicor::test::NullViewHost host;
    lexicor::WordListView view(history, settings, lexicor::builtinResources(), host);
    view.resize(720, 480);
    view.show();
    view.documentLoaded();
    app.processEvents();
    view.grab().save(out.filePath(QStringLiteral("view-empty.png")));

    history.current().setAuthor(u"Anna Lind");
    history.current().setComments(u"Djur på svenska och engelska");
    for (int i = 0; i < 20; ++i)
        history.current().addEntry(kWords[i][0], kWords[i][1], kWords[i][2],
                                   {.flag1 = i % 3 == 0, .flag2 = i % 4 == 1});
    view.documentLoaded();
    view.selectEntryRange(3, 4);
    view.list().setCurrentColumn(2);
    app.processEvents();
    view.grab().save(out.filePath(QStringLiteral("view-entries.png")));

    settings.editor.showEditFields = true;
    view.layoutControls();
    view.selectEntry(9);
    app.processEvents();
    view.grab().save(out.filePath(QStringLiteral("view-edit-fields.png")));

    // An in-place edit of the new-entry row, and the hot row of a duplicate question.
    view.list().setHotRow(2);
    view.list().beginEdit(view.insertionRow(), 2, QLatin1Char('h'));
    app.processEvents();
    view.grab().save(out.filePath(QStringLiteral("view-in-place-edit.png")));
    return 0;
}
