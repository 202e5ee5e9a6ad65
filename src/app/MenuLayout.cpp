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
