#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace lexicor {

// Where a window stored as `wanted` opens: on the work area it overlaps most (the
// first one when it overlaps none), no larger than that area and no smaller than
// `minimum`, and wholly inside it, so the title bar and the menus can be reached.
// The stored numbers come from a file anyone can edit: a rectangle of a million
// pixels or far off every screen must still give a usable window.
QRect fitOnScreens(qint64 left, qint64 top, qint64 right, qint64 bottom,
                   const QList<QRect>& workAreas, const QSize& minimum);

} // namespace lexicor
