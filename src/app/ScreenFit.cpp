#include "app/ScreenFit.h"

#include <algorithm>

namespace lexicor {

namespace {

qint64 overlap(qint64 left, qint64 top, qint64 right, qint64 bottom, const QRect& area) {
    const qint64 w =
        std::min<qint64>(right, area.right() + 1) - std::max<qint64>(left, area.left());
    const qint64 h =
        std::min<qint64>(bottom, area.bottom() + 1) - std::max<qint64>(top, area.top());
    return w > 0 && h > 0 ? w * h : 0;
}

int fitLength(qint64 wanted, int minimum, int room) {
    return int(std::clamp<qint64>(wanted, std::min(minimum, room), room));
}

int fitStart(qint64 wanted, int length, int first, int room) {
    return int(std::clamp<qint64>(wanted, first, qint64(first) + room - length));
}

} // namespace

QRect fitOnScreens(qint64 left, qint64 top, qint64 right, qint64 bottom,
                   const QList<QRect>& workAreas, const QSize& minimum) {
    if (workAreas.isEmpty())
        return {};
    const QRect* best = &workAreas.first();
    qint64 bestOverlap = 0;
    for (const QRect& area : workAreas) {
        const qint64 o = overlap(left, top, right, bottom, area);
        if (o > bestOverlap) {
            best = &area;
            bestOverlap = o;
        }
    }
    const QRect& area = *best;
    const int width = fitLength(right - left, minimum.width(), area.width());
    const int height = fitLength(bottom - top, minimum.height(), area.height());
    return QRect(fitStart(left, width, area.left(), area.width()),
                 fitStart(top, height, area.top(), area.height()), width, height);
}

} // namespace lexicor
