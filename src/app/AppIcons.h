#pragma once

#include <QIcon>

namespace lexicor {

// The images of the commands: those of the main toolbar and the ones that only the
// menu items carry. Standard actions take the desktop's icon theme where it has
// them; the rest, and every command without a themed picture, are drawn by us in
// the colours of the palette. Null for a command without an image.
QIcon commandIcon(int commandId);

// The program's own symbol, for the window and the desktop entry.
QIcon applicationIcon();

} // namespace lexicor
