#include "app/MenuLayout.h"

#include <QMenu>
#include <QMenuBar>

#include "app/CommandTable.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

namespace lexicor {

namespace {

using Kind = MenuNode::Kind;

MenuNode item(int id) {
    return {Kind::Command, id, {}};
}
MenuNode separator() {
    return {Kind::Separator, 0, {}};
}
MenuNode popup(int index, std::vector<MenuNode> children) {
    return {Kind::Popup, index, std::move(children)};
}

std::vector<MenuNode> makeLayout() {
    using namespace cmd;
    return {
        popup(0, {item(kFileNew), item(kFileOpen), item(kFileSave), item(kFileSaveAs), separator(),
                  item(kDocumentProperties), separator(), item(kFileSendMail), separator(),
                  item(kRecentFile1), item(kRecentFile1 + 1), item(kRecentFile1 + 2),
                  item(kRecentFile1 + 3), separator(), item(kAppExit)}),
        popup(1, {item(kEditUndo),
                  item(kEditRedo),
                  separator(),
                  item(kEditCut),
                  item(kEditCopy),
                  popup(2, {item(kCopyField1), item(kCopyField1 + 1), item(kCopyField1 + 2)}),
                  item(kEditPaste),
                  item(kDelete),
                  separator(),
                  item(kSelectAll),
                  item(kInvertSelection),
                  separator(),
                  item(kFlag),
                  item(kRemoveFlags),
                  item(kInvertFlags),
                  separator(),
                  popup(3, {item(kMoveUp), item(kMoveDown), item(kMoveUpColumn),
                            item(kMoveDownColumn), separator(), item(kMoveRight), item(kMoveLeft)}),
                  item(kInsertionPoint),
                  separator(),
                  item(kInsertSynonym),
                  item(kInsertComment),
                  separator(),
                  item(kEditFind),
                  item(kFindNext),
                  item(kGoToPrevious),
                  item(kGoToNext)}),
        popup(4, {item(kViewToolBar), item(kViewStatusBar), separator(), item(kShowEditFields),
                  item(kShowWordNumber), item(kShowNotes), separator(), item(kSpecialCharacters)}),
        popup(5, {item(kSortField1), item(kSortField1 + 1), item(kSortField1 + 2), item(kShuffle),
                  separator(), item(kSortFalling), item(kSortGroupFlagged), item(kSortByLength)}),
        popup(6, {item(kQuizFirst), item(kQuizFirst + 1), item(kQuizFirst + 2),
                  item(kQuizFirst + 3), item(kQuizFirst + 4), item(kQuizFirst + 5),
                  item(kQuizFirst + 6), item(kQuizFirst + 7), item(kQuizFirst + 8), separator(),
                  item(kDirection1To2), item(kDirection2To1), separator(), item(kQuizSettings)}),
        popup(7, {item(kFindDuplicates), item(kMergeSelected), item(kMergeAllDuplicates),
                  separator(), item(kImport), item(kSearchGlossaryFile), item(kCreateTable),
                  separator(), item(kSettings)}),
        popup(8, {item(kHelp), separator(), item(kAppAbout)}),
    };
}

void collect(const std::vector<MenuNode>& nodes, std::vector<int>& ids) {
    for (const MenuNode& node : nodes) {
        if (node.kind == Kind::Command)
            ids.push_back(node.id);
        else if (node.kind == Kind::Popup)
            collect(node.children, ids);
    }
}

void fillMenu(QMenu& menu, const std::vector<MenuNode>& nodes, CommandTable& commands,
              const Resources& resources) {
    for (const MenuNode& node : nodes) {
        switch (node.kind) {
        case Kind::Command:
            menu.addAction(commands.action(node.id));
            break;
        case Kind::Separator:
            menu.addSeparator();
            break;
        case Kind::Popup: {
            QMenu* sub = menu.addMenu(toQString(resources.menuPopupText(menus::kMain, node.id)));
            fillMenu(*sub, node.children, commands, resources);
            break;
        }
        }
    }
    QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                     [&menu, &commands] { commands.update(menu.actions()); });
}

} // namespace

const std::vector<MenuNode>& mainMenuLayout() {
    static const std::vector<MenuNode> layout = makeLayout();
    return layout;
}

const std::vector<int>& mainToolBarLayout() {
    using namespace cmd;
    static const std::vector<int> layout = {
        kFileNew,
        kFileOpen,
        kFileSave,
        kDocumentProperties,
        0,
        kCreateTable,
        0,
        kEditFind,
        kFindNext,
        0,
        kEditCut,
        kEditCopy,
        kEditPaste,
        kDelete,
        0,
        kEditUndo,
        kEditRedo,
        0,
        kMoveUp,
        kMoveDown,
        kMoveLeft,
        kMoveRight,
        0,
        kQuizFirst,
        kQuizFirst + 1,
        kQuizFirst + 2,
        0,
        kQuizFirst + 3,
        kQuizFirst + 4,
        kQuizFirst + 5,
        kQuizFirst + 6,
        kQuizFirst + 7,
        kQuizFirst + 8,
        0,
        kQuizSettings,
    };
    return layout;
}

std::vector<int> mainMenuCommands() {
    std::vector<int> ids;
    collect(mainMenuLayout(), ids);
    return ids;
}

void buildMenuBar(QMenuBar& bar, CommandTable& commands, const Resources& resources) {
    for (const MenuNode& node : mainMenuLayout()) {
        QMenu* menu = bar.addMenu(toQString(resources.menuPopupText(menus::kMain, node.id)));
        fillMenu(*menu, node.children, commands, resources);
    }
}

QMenu* buildRowContextMenu(CommandTable& commands, const Resources& resources, QWidget* parent) {
    const std::vector<MenuNode>& edit = mainMenuLayout()[1].children;
    auto isItem = [](int id) {
        return [id](const MenuNode& n) { return n.kind == Kind::Command && n.id == id; };
    };
    auto first = std::find_if(edit.begin(), edit.end(), isItem(cmd::kEditUndo));
    auto last = std::find_if(edit.begin(), edit.end(), isItem(cmd::kInsertionPoint));
    auto* menu = new QMenu(parent);
    if (first != edit.end() && last != edit.end())
        fillMenu(*menu, std::vector<MenuNode>(first, last + 1), commands, resources);
    return menu;
}

} // namespace lexicor
