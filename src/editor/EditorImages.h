#pragma once

#include <QIcon>
#include <QPixmap>

namespace lexicor {

// The editor's own marks, drawn from SVG at the size and pixel ratio they are shown
// at, so they stay sharp on every screen.
namespace editorImages {

// The small images of the word list.
inline constexpr int kUnflagged = 0;
inline constexpr int kFlagged = 1;
inline constexpr int kNewEntry = 4;

// A list image `size` logical pixels square; null for an index without an image.
QPixmap listImage(int index, int size, qreal devicePixelRatio);

// The button images: 172 add, 173 new entry, 176 change; an empty icon otherwise.
QIcon buttonIcon(int bitmapId);

} // namespace editorImages
} // namespace lexicor
