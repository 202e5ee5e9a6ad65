#include "app/VariableMenu.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/QtText.h"
#include "resources/Resources.h"

namespace lexicor {

QMenu* attachVariableMenu(QPushButton& button, QLineEdit& target, int menuId,
                          const std::vector<VariableItem>& items) {
    auto* menu = new QMenu(&button);
    for (const VariableItem& item : items) {
        QAction* action =
            menu->addAction(toQString(currentResources().menuText(menuId, item.command)));
        action->setObjectName(QString::number(item.command));
        const QString variable = item.variable;
        QObject::connect(action, &QAction::triggered, &target, [&target, variable] {
            target.setFocus(Qt::PopupFocusReason);
            target.insert(variable);
        });
    }
    button.setMenu(menu);
    return menu;
}

} // namespace lexicor
