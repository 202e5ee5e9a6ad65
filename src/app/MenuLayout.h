#pragma once

#include <vector>

#include "resources/ResourceIds.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace lexicor {

class CommandTable;
class Resources;

// The arrangement of the main menu (menu 128): which commands stand in which popup,
// in what order, with separators. The texts come from the resources: a command's
// item by its id, a popup's caption by its number in reading order.
struct MenuNode {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Separator;
    int id = 0; // the command id, or the popup's number
    std::vector<MenuNode> children;
};

// The top-level popups of the main menu.
const std::vector<MenuNode>& mainMenuLayout();
// The main toolbar's buttons from left to right; 0 is a separator.
const std::vector<int>& mainToolBarLayout();
// Every command id the main menu holds, in reading order.
std::vector<int> mainMenuCommands();

// Fills a menu bar with the main menu. Each popup brings its commands up to date
// before it opens.
void buildMenuBar(QMenuBar& bar, CommandTable& commands, const Resources& resources);

// A fresh copy of the "&Redigera" popup cut to the items from Undo through
// Insertion point: the row context menu of the word list.
QMenu* buildRowContextMenu(CommandTable& commands, const Resources& resources, QWidget* parent);

} // namespace lexicor
