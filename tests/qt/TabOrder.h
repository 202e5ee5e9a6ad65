#pragma once

#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QWidget>

namespace lexicor::test {

// The controls that Tab reaches in the window as it shows now, in the order it
// reaches them from the window's first control.
inline std::vector<QWidget*> tabOrder(QWidget& window) {
    std::vector<QWidget*> order;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        // A spin box or combo box takes Tab for the field inside it.
        const QWidget* parent = w->parentWidget();
        if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent))
            continue;
        if (w->isVisibleTo(&window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            order.push_back(w);
    }
    return order;
}

// Each step of the tab order that goes back against reading order: up a row, or
// left within a row. Named by the two controls' class and object names.
inline std::vector<std::string> stepsAgainstReadingOrder(QWidget& window) {
    const auto name = [](const QWidget* w) {
        return std::string(w->metaObject()->className()) + ' ' + w->objectName().toStdString() +
               " \"" + w->property("text").toString().toStdString() + '"';
    };
    std::vector<std::string> steps;
    const std::vector<QWidget*> order = tabOrder(window);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const QRect a(order[i - 1]->mapTo(&window, QPoint()), order[i - 1]->size());
        const QRect b(order[i]->mapTo(&window, QPoint()), order[i]->size());
        const bool sameRow = b.center().y() >= a.top() && b.center().y() <= a.bottom();
        if (b.center().y() < a.top() || (sameRow && b.left() < a.left()))
            steps.push_back(name(order[i - 1]) + " -> " + name(order[i]));
    }
    return steps;
}

} // namespace lexicor::test
