#include "games/FlagImages.h"

#include <QPainter>

#include "support/IconSource.h"

namespace lexicor {
namespace {

// The word list's flag mark, with the change to come in a badge: a green plus for
// flagging, a dark minus for unflagging. Drawn on a 16 x 16 grid.
void draw(QPainter& p, const QRectF& target, const QPalette& palette, QIcon::Mode mode,
          int decision) {
    const bool flagged = decision == 1 || decision == 2;
    icons::drawOwn(p, flagged ? QStringLiteral("flagged") : QStringLiteral("unflagged"), target,
                   palette, mode);
    if (decision != 2 && decision != 3)
        return;
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / 16, target.height() / 16);
    const QColor mark = icons::shown(
        decision == 3 ? QColor(0x2e, 0x8b, 0x3e) : QColor(0x37, 0x47, 0x4f), palette, mode);
    const QColor paper = icons::shown(Qt::white, palette, mode);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawEllipse(QPointF(11.5, 12), 4.2, 4.2);
    p.setBrush(mark);
    p.drawEllipse(QPointF(11.5, 12), 3.6, 3.6);
    p.setPen(QPen(paper, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9.6, 12), QPointF(13.4, 12));
    if (decision == 3)
        p.drawLine(QPointF(11.5, 10.1), QPointF(11.5, 13.9));
    p.restore();
}

} // namespace

QIcon flagImage(int decision) {
    if (decision < 0 || decision > 3)
        return {};
    return icons::painted(
        [decision](QPainter& p, const QRectF& target, const QPalette& palette, QIcon::Mode mode) {
            draw(p, target, palette, mode, decision);
        },
        QStringLiteral("flag-decision-%1").arg(decision));
}

} // namespace lexicor
