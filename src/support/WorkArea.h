#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace lexicor {

// The desktop's work area (the screen less panels and docks) of the screen that
// shows `widget`, or of the primary screen.
QRect workAreaOf(const QWidget& widget);

// Where a window whose outer rectangle is `frame` goes so that it lies inside
// `workArea`: moved left or up only as far as needed, then right or down when it
// starts before the area. A window larger than the area keeps its top left corner
// at the area's.
QPoint keptInside(const QRect& frame, const QRect& workArea);

// Moves a shown window back inside its work area, e.g. after it grew.
void keepInsideWorkArea(QWidget& window);

} // namespace lexicor
