#pragma once

#include <QIcon>

namespace lexicor {

// The images of the commands, drawn for Lexicor as SVG so that Qt renders them at
// whatever size and pixel ratio they are shown: those of the main toolbar and the
// ones that only the menu items carry. Null for a command without an image.
QIcon commandIcon(int commandId);

// The program's own symbol, for the window and the desktop entry.
QIcon applicationIcon();

} // namespace lexicor
