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

// Each step of the tab order that goes back against reading order: up to a
// control wholly above, or left within a row. Tab goes round, so the round is
// read from its control nearest the top left corner. Named by class, object name
// and text.
inline std::vector<std::string> stepsAgainstReadingOrder(QWidget& window) {
    const auto name = [](const QWidget* w) {
        return std::string(w->metaObject()->className()) + ' ' + w->objectName().toStdString() +
               " \"" + w->property("text").toString().toStdString() + '"';
    };
    std::vector<QWidget*> order = tabOrder(window);
    std::vector<QRect> places;
    for (const QWidget* w : order)
        places.emplace_back(w->mapTo(&window, QPoint()), w->size());
    std::size_t first = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const QRect& p = places[i];
        const QRect& f = places[first];
        if (p.top() < f.top() || (p.top() == f.top() && p.left() < f.left()))
            first = i;
    }
    std::vector<std::string> steps;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const std::size_t i = (first + k - 1) % order.size();
        const std::size_t j = (first + k) % order.size();
        const QRect& a = places[i];
        const QRect& b = places[j];
        const bool sameRow = b.top() <= a.bottom() && b.bottom() >= a.top();
        if (b.bottom() < a.top() || (sameRow && b.right() < a.left()))
            steps.push_back(name(order[i]) + " -> " + name(order[j]));
    }
    return steps;
}

} // namespace lexicor::test
