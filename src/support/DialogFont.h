#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QWidget;

namespace lexicor {

// The user's dialog font ("useOtherFont", "useOtherFontQuizOnly", "fontName",
// "fontSize" in points).
struct DialogFontSettings {
    bool useOtherFont = false;
    bool quizOnly = false;
    QString fontName;
    int fontSize = 0;
};

// How much wider and taller text grows from one font to another: the ratio of
// the average character widths and of the line heights (height plus leading).
QSizeF fontScale(const QFont& from, const QFont& to);

// Gives a dialog, property page or the main view the user's font when the
// settings ask for it (quiz dialogs only, with `quizOnly`). Children placed by
// a layout follow by themselves; children placed by hand have their rectangles
// scaled by fontScale, and so has a window's size, which is then centred on
// its owner and kept on the screen. Applies once per widget. Returns whether the font was changed.
bool adjustDialogFont(QWidget& widget, const DialogFontSettings& settings, bool isQuizDialog);

} // namespace lexicor
