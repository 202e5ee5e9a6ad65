#include "support/WorkArea.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lexicor {

QRect workAreaOf(const QWidget& widget) {
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint keptInside(const QRect& frame, const QRect& workArea) {
    const int x = std::max(std::min(frame.x(), workArea.x() + workArea.width() - frame.width()),
                           workArea.x());
    const int y = std::max(std::min(frame.y(), workArea.y() + workArea.height() - frame.height()),
                           workArea.y());
    return {x, y};
}

void keepInsideWorkArea(QWidget& window) {
    if (!window.isVisible())
        return;
    const QRect frame = window.frameGeometry();
    const QPoint inside = keptInside(frame, workAreaOf(window));
    // move() places the frame's corner for a top-level window.
    if (inside != frame.topLeft())
        window.move(inside);
}

QSize textSized(const QWidget& window, int columns, int lines, double share) {
    const QFontMetrics metrics = window.fontMetrics();
    const QSize wanted(metrics.averageCharWidth() * columns, metrics.lineSpacing() * lines);
    return wanted.boundedTo(workAreaOf(window).size() * share);
}

} // namespace lexicor
