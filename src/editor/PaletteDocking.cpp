#include "editor/PaletteDocking.h"

#include <QGuiApplication>

#include "support/WorkArea.h"

namespace lexicor {

std::optional<QRect> dockedGeometry(int dock, const QRect& owner, const QRect& current,
                                    const QRect& workArea) {
    if (dock != 1 && dock != 2)
        return std::nullopt;
    // Edges as the window system counts them: right and bottom lie one past the window.
    const int width = current.width();
    const int top = owner.top();
    const int bottom = owner.top() + owner.height();
    const int left = dock == 2 ? owner.left() + owner.width() : owner.left() - width;
    if (top < 0 || bottom > workArea.top() + workArea.height())
        return std::nullopt;
    // A window that would stick out at the side is pushed back inside the work
    // area, over the owner's edge, so that all of it stays usable. Refusing instead
    // left it floating wherever it was whenever the owner nearly fills the screen,
    // as the default window does on a scaled display.
    const QRect docked(left, top, width, bottom - top);
    return QRect(QPoint(keptInside(docked, workArea).x(), top), docked.size());
}

bool canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace lexicor
