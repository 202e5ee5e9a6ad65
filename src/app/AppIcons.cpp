#include "app/AppIcons.h"

#include <QString>

#include "resources/ResourceIds.h"
#include "support/IconSource.h"

// The images are compiled into this library; a static library must register them.
static void initialiseAppResources() {
    Q_INIT_RESOURCE(app);
}

namespace lexicor {

namespace {

const char* iconName(int id) {
    using namespace cmd;
    switch (id) {
    case kFileNew:
        return "new";
    case kFileOpen:
        return "open";
    case kFileSave:
        return "save";
    case kDocumentProperties:
        return "docprops";
    case kCreateTable:
        return "table";
    case kEditFind:
        return "find";
    case kFindNext:
        return "findnext";
    case kEditCut:
        return "cut";
    case kEditCopy:
        return "copy";
    case kEditPaste:
        return "paste";
    case kDelete:
        return "delete";
    case kEditUndo:
        return "undo";
    case kEditRedo:
        return "redo";
    case kMoveUp:
        return "moveup";
    case kMoveDown:
        return "movedown";
    case kMoveLeft:
        return "moveleft";
    case kMoveRight:
        return "moveright";
    case kQuizFirst:
        return "quiz-standard";
    case kQuizFirst + 1:
        return "quiz-table";
    case kQuizFirst + 2:
        return "quiz-selftest";
    case kQuizFirst + 3:
        return "quiz-alternatives";
    case kQuizFirst + 4:
        return "quiz-hangman";
    case kQuizFirst + 5:
        return "quiz-pairup";
    case kQuizFirst + 6:
        return "quiz-battle";
    case kQuizFirst + 7:
        return "quiz-falling";
    case kQuizFirst + 8:
        return "quiz-memory";
    case kQuizSettings:
        return "quiz-settings";
    // Images that only the menu items show.
    case kRemoveFlags:
        return "remove-flags";
    case kFlag:
        return "flag";
    case kSpecialCharacters:
        return "character-palette";
    case kFileSendMail:
        return "send-mail";
    case kSearchGlossaryFile:
        return "search-file";
    case kHelp:
        return "help";
    case kInsertionPoint:
        return "insertion-point";
    case kImport:
        return "import";
    default:
        return nullptr;
    }
}

// The standard actions look as in every other program of the desktop: their
// pictures come from its icon theme by their freedesktop names. The program's own
// commands have no such names and keep our pictures.
const char* standardIconName(int id) {
    using namespace cmd;
    switch (id) {
    case kFileNew:
        return "document-new";
    case kFileOpen:
        return "document-open";
    case kFileSave:
        return "document-save";
    case kEditCut:
        return "edit-cut";
    case kEditCopy:
        return "edit-copy";
    case kEditPaste:
        return "edit-paste";
    case kDelete:
        return "edit-delete";
    case kEditUndo:
        return "edit-undo";
    case kEditRedo:
        return "edit-redo";
    case kEditFind:
        return "edit-find";
    case kHelp:
        return "help-contents";
    default:
        return nullptr;
    }
}

void ensureResources() {
    static const bool done = (initialiseAppResources(), true);
    Q_UNUSED(done);
}

} // namespace

QIcon commandIcon(int commandId) {
    ensureResources();
    const char* name = iconName(commandId);
    if (!name)
        return {};
    if (const char* themeName = standardIconName(commandId))
        return icons::standard(QLatin1String(themeName), QLatin1String(name));
    return icons::own(QLatin1String(name));
}

QIcon applicationIcon() {
    ensureResources();
    return QIcon(QStringLiteral(":/lexicor/icons/lexicor.svg"));
}

} // namespace lexicor
