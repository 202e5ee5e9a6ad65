#pragma once

#include <functional>

#include <QIcon>
#include <QPalette>
#include <QPixmap>

class QPainter;
class QWidget;

namespace lexicor::icons {

// Every picture of the program comes from here. Our own pictures are SVG files
// (resources/icons/NAME.svg) drawn in one set of colours for a light scheme; they
// are shown in the colours of the palette they appear on, so that a dark scheme
// keeps light ink on dark paper and every picture a clear disabled look.

// Draws a picture into `target`; called again whenever a size, mode or palette
// that has not been drawn yet is asked for.
using Painter = std::function<void(QPainter&, const QRectF& target, const QPalette&, QIcon::Mode)>;

// A picture painted in code; `cacheName` names it in the pixmap cache.
QIcon painted(Painter painter, const QString& cacheName);

// One of our own pictures.
QIcon own(const QString& name);

// A standard action's picture from the desktop's icon theme by its freedesktop
// name (document-new, edit-copy, ...), or ours where the theme has none. Either
// way its disabled look follows our rule.
QIcon standard(const QString& themeName, const QString& ownName);

// Draws one of our own pictures into `target`, for painters of items and images.
void drawOwn(QPainter& painter, const QString& name, const QRectF& target, const QPalette& palette,
             QIcon::Mode mode = QIcon::Normal);

// One of our own pictures `size` logical pixels square.
QPixmap ownPixmap(const QString& name, int size, qreal devicePixelRatio, const QPalette& palette,
                  QIcon::Mode mode = QIcon::Normal);

// How a colour of our pictures is shown on `palette`: greys and pale tints take
// their lightness between the palette's text (black) and base (white) colours,
// or, selected, between the highlighted text and the highlight; strong colours
// stay, a little lighter on a dark scheme; disabled, every colour turns grey and
// fades towards the window colour.
QColor shown(const QColor& drawn, const QPalette& palette, QIcon::Mode mode);

// Whether a palette has light text on a dark window.
bool isDark(const QPalette& palette);

// The side of the small pictures beside text in `widget` (toolbar buttons, list
// rows): 16 at the usual font and larger with a larger one, so that a picture
// keeps its size against the text it stands beside.
int smallSide(const QWidget& widget);

} // namespace lexicor::icons
