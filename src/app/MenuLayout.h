#pragma once

#include <vector>

#include "resources/MainMenuLayout.h"
#include "resources/ResourceIds.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace lexicor {

class CommandTable;
class Resources;

// The main toolbar's buttons from left to right; 0 is a separator.
const std::vector<int>& mainToolBarLayout();

// Fills a menu bar with the main menu. Each popup brings its commands up to date
// before it opens.
void buildMenuBar(QMenuBar& bar, CommandTable& commands, const Resources& resources);

// A fresh copy of the "&Redigera" popup cut to the items from Undo through
// Insertion point: the row context menu of the word list.
QMenu* buildRowContextMenu(CommandTable& commands, const Resources& resources, QWidget* parent);

} // namespace lexicor
