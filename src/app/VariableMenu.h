#pragma once

#include <vector>

#include <QString>

class QLineEdit;
class QMenu;
class QPushButton;

namespace lexicor {

// One item of a variable menu: its command id (the menu resource's item) and the
// text it puts into the edit.
struct VariableItem {
    int command;
    QString variable;
};

// Gives a "Variabel" button its popup menu: the items' texts come from menu
// `menuId`, and the chosen variable replaces the selection of `target` at its caret.
QMenu* attachVariableMenu(QPushButton& button, QLineEdit& target, int menuId,
                          const std::vector<VariableItem>& items);

} // namespace lexicor
