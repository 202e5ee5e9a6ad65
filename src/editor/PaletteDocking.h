#pragma once

#include <optional>

#include <QRect>

namespace lexicor {

// Where the special characters window goes when it docks beside a window: its own
// width, the owner's top and bottom, on the owner's left (`dock` 1) or right (2)
// side. None when `dock` is 0 or when the place lies above the work area or below
// its bottom. A place off the left or right of the work area is moved inside it,
// over the owner's edge. All rectangles are outer (frame) rectangles in screen
// coordinates.
std::optional<QRect> dockedGeometry(int dock, const QRect& owner, const QRect& current,
                                    const QRect& workArea);

// Whether the desktop lets a program place its own windows; Wayland compositors do
// not, and there the window opens where the compositor puts it.
bool canPlaceWindows();

} // namespace lexicor
