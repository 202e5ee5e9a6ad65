#include "resources/MainMenuLayout.h"

#include "resources/ResourceIds.h"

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
                  item(kReadAloud),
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

} // namespace

const std::vector<MenuNode>& mainMenuLayout() {
    static const std::vector<MenuNode> layout = makeLayout();
    return layout;
}

std::vector<int> mainMenuCommands() {
    std::vector<int> ids;
    collect(mainMenuLayout(), ids);
    return ids;
}

} // namespace lexicor
