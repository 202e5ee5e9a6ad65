#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace lexicor {

// The editor's own marks, drawn in the colours of the palette they are shown on.
namespace editorImages {

// The small images of the word list.
inline constexpr int kUnflagged = 0;
inline constexpr int kFlagged = 1;
inline constexpr int kNewEntry = 4;

// A list image `size` logical pixels square; null for an index without an image.
QPixmap listImage(int index, int size, qreal devicePixelRatio, const QPalette& palette,
                  QIcon::Mode mode = QIcon::Normal);

// A list image as an icon, for combo boxes and buttons; empty for an index without one.
QIcon listIcon(int index);

// The button images: 172 add, 173 new entry, 176 change; an empty icon otherwise.
QIcon buttonIcon(int bitmapId);

} // namespace editorImages
} // namespace lexicor
