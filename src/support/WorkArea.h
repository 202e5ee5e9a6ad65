#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

// The size a window opens at, counted in its own text: `columns` average
// character widths by `lines` lines, so a larger font or scale opens a larger
// window rather than the same pixels with less in them. It is never larger than
// `share` (a fraction) of the work area.
QSize textSized(const QWidget& window, int columns, int lines, double share = 0.9);

} // namespace lexicor
