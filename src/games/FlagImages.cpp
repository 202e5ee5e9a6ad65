#include "games/FlagImages.h"

#include <array>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lexicor {
namespace {

QPixmap draw(int decision, qreal scale) {
    QPixmap pixmap(QSize(16, 16) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    const bool flagged = decision == 1 || decision == 2;
    // The pole.
    p.setPen(QPen(QColor(0x55, 0x4a, 0x3c), 1.2));
    p.drawLine(QPointF(3.5, 1.5), QPointF(3.5, 15));
    // The cloth: filled red when flagged, a pale outline when not.
    QPainterPath cloth;
    cloth.moveTo(4, 2);
    cloth.cubicTo(7, 0.8, 9, 3.6, 13, 2.2);
    cloth.lineTo(13, 8.4);
    cloth.cubicTo(9, 9.8, 7, 7, 4, 8.2);
    cloth.closeSubpath();
    if (flagged) {
        p.setPen(QPen(QColor(0x9c, 0x12, 0x12), 0.8));
        p.setBrush(QColor(0xd8, 0x24, 0x24));
    } else {
        p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0.8));
        p.setBrush(QColor(0xf2, 0xf2, 0xf2));
    }
    p.drawPath(cloth);

    // The change to come: a green plus for flagging, a dark minus for unflagging.
    if (decision == 2 || decision == 3) {
        const QColor mark = decision == 3 ? QColor(0x1e, 0x8c, 0x2e) : QColor(0x30, 0x30, 0x30);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(11.5, 12), 4.2, 4.2);
        p.setBrush(mark);
        p.drawEllipse(QPointF(11.5, 12), 3.6, 3.6);
        p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9.6, 12), QPointF(13.4, 12));
        if (decision == 3) {
            p.drawLine(QPointF(11.5, 10.1), QPointF(11.5, 13.9));
        }
    }
    return pixmap;
}

} // namespace

QIcon flagImage(int decision) {
    // Drawn once; freed with the application, since pixmaps must not outlive it.
    static std::array<QIcon, 4>* icons = nullptr;
    if (decision < 0 || decision > 3) {
        return {};
    }
    if (!icons) {
        icons = new std::array<QIcon, 4>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    QIcon& icon = (*icons)[static_cast<std::size_t>(decision)];
    if (icon.isNull()) {
        icon.addPixmap(draw(decision, 1));
        icon.addPixmap(draw(decision, 2));
    }
    return icon;
}

} // namespace lexicor
