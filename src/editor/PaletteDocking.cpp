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
    const int right = left + width;
    const int halfWidth = width / 2;
    if (top < 0 || left < -halfWidth || right > workArea.left() + workArea.width() + halfWidth ||
        bottom > workArea.top() + workArea.height())
        return std::nullopt;
    // Within those limits a window that would stick out is pushed back inside the
    // work area, over the owner's edge, so that all of it stays usable.
    const QRect docked(left, top, width, bottom - top);
    return QRect(QPoint(keptInside(docked, workArea).x(), top), docked.size());
}

bool canPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace lexicor
