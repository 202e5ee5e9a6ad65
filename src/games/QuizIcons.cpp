#include "games/QuizIcons.h"

#include <algorithm>
#include <functional>

#include <QPainter>
#include <QPainterPath>

#include "support/IconSource.h"

namespace lexicor {
namespace {

// The pictures are drawn on a unit square in one colour of the family, shown in
// the palette's way for the mode.
using UnitPainter = std::function<void(QPainter&, const QColor&)>;

const QColor kGreen(0x2e, 0x8b, 0x3e);

QIcon unitIcon(const QString& name, const QColor& colour, UnitPainter painter) {
    return icons::painted(
        [colour, painter = std::move(painter)](QPainter& p, const QRectF& target,
                                               const QPalette& palette, QIcon::Mode mode) {
            const qreal side = std::min(target.width(), target.height());
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(target.x() + (target.width() - side) / 2,
                        target.y() + (target.height() - side) / 2);
            p.scale(side, side);
            painter(p, icons::shown(colour, palette, mode));
            p.restore();
        },
        name);
}

void arrowHead(QPainterPath& path, QPointF tip, double size) {
    path.moveTo(tip);
    path.lineTo(tip.x() - size, tip.y() - size * 0.8);
    path.lineTo(tip.x() - size, tip.y() + size * 0.8);
    path.closeSubpath();
}

} // namespace

QIcon answerIcon() {
    return unitIcon(QStringLiteral("answer"), kGreen, [](QPainter& p, const QColor& colour) {
        // A return arrow: down from the top right, then left into the line.
        QPen pen(colour, 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        QPainterPath stem;
        stem.moveTo(0.82, 0.18);
        stem.lineTo(0.82, 0.62);
        stem.lineTo(0.36, 0.62);
        p.drawPath(stem);
        QPainterPath head;
        head.moveTo(0.12, 0.62);
        head.lineTo(0.40, 0.40);
        head.lineTo(0.40, 0.84);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
    });
}

QIcon continueIcon() {
    return unitIcon(QStringLiteral("continue"), kGreen, [](QPainter& p, const QColor& colour) {
        QPen pen(colour, 0.14, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(0.14, 0.5), QPointF(0.6, 0.5));
        QPainterPath head;
        arrowHead(head, QPointF(0.9, 0.5), 0.34);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
    });
}

QIcon playerIcon(int state) {
    // Each mark has its colour: the turn amber, wrong red, right green, not yet grey.
    const QColor colours[] = {QColor(0x75, 0x75, 0x75), QColor(0xf2, 0xb7, 0x05),
                              QColor(0xc6, 0x28, 0x28), kGreen};
    const QColor colour = colours[std::clamp(state, 0, 3)];
    return unitIcon(
        QStringLiteral("player-%1").arg(state), colour, [state](QPainter& p, const QColor& colour) {
            switch (state) {
            case 1: { // an arrow: this player's turn
                QPainterPath head;
                arrowHead(head, QPointF(0.88, 0.5), 0.62);
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawPath(head);
                break;
            }
            case 2: // a cross: wrong
                p.setPen(QPen(colour, 0.18, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(0.22, 0.22), QPointF(0.78, 0.78));
                p.drawLine(QPointF(0.78, 0.22), QPointF(0.22, 0.78));
                break;
            case 3: { // a tick: right
                p.setPen(QPen(colour, 0.18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                QPainterPath tick;
                tick.moveTo(0.16, 0.52);
                tick.lineTo(0.42, 0.78);
                tick.lineTo(0.86, 0.24);
                p.drawPath(tick);
                break;
            }
            default: // a ring: not played yet
                p.setPen(QPen(colour, 0.12));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
                break;
            }
        });
}

} // namespace lexicor
