#include "support/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace lexicor {

WaitCursor::WaitCursor() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

} // namespace lexicor
