#pragma once

#include <vector>

namespace lexicor {

// The arrangement of the main menu (menu 128): which commands stand in which popup,
// in what order, with separators. The texts come from the resources: a command's
// item by its id, a popup's caption by its number in reading order. The window
// builds its menu bar from it, and the check of a translation finds the items that
// share a mnemonic with it.
struct MenuNode {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Separator;
    int id = 0; // the command id, or the popup's number
    std::vector<MenuNode> children;
};

// The top-level popups of the main menu.
const std::vector<MenuNode>& mainMenuLayout();
// Every command id the main menu holds, in reading order.
std::vector<int> mainMenuCommands();

} // namespace lexicor
