#include "platform/TypedText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace lexicor {

void typeText(QWidget* target, const QString& text) {
    if (!target)
        return;
    // Whole code points: a surrogate half alone is no character a widget can insert.
    for (char32_t c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace lexicor
