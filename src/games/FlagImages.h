#pragma once

#include <QIcon>

namespace lexicor {

// The four 16 x 16 row images of the quiz results, by flag decision: 0 unflagged,
// 1 flagged, 2 to be unflagged, 3 to be flagged.
QIcon flagImage(int decision);

} // namespace lexicor
