#pragma once

class QString;
class QWidget;

namespace lexicor {

// Types text into a widget as if it came from the keyboard: one key press and
// release per character, so line edits, cell editors and answer fields insert it at
// their cursor and keep their own undo and validation.
void typeText(QWidget* target, const QString& text);

} // namespace lexicor
