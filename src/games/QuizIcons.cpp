#include "games/QuizIcons.h"

#include <functional>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lexicor {
namespace {

// Paints a picture given as a function of a unit square, at whatever size and
// pixel density the button asks for, so it is never a scaled bitmap.
class PaintedIconEngine : public QIconEngine {
public:
    using Painter = std::function<void(QPainter&, const QColor&)>;

    explicit PaintedIconEngine(Painter painter) : m_painter(std::move(painter)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const int side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side, side);
        const QColor colour =
            mode == QIcon::Disabled ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x2e, 0x7d, 0x32);
        m_painter(*painter, colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap result(size * scale);
        result.setDevicePixelRatio(scale);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(m_painter); }

private:
    Painter m_painter;
};

void arrowHead(QPainterPath& path, QPointF tip, double size) {
    path.moveTo(tip);
    path.lineTo(tip.x() - size, tip.y() - size * 0.8);
    path.lineTo(tip.x() - size, tip.y() + size * 0.8);
    path.closeSubpath();
}

} // namespace

QIcon answerIcon() {
    return QIcon(new PaintedIconEngine([](QPainter& p, const QColor& colour) {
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
    }));
}

QIcon continueIcon() {
    return QIcon(new PaintedIconEngine([](QPainter& p, const QColor& colour) {
        QPen pen(colour, 0.14, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(0.14, 0.5), QPointF(0.6, 0.5));
        QPainterPath head;
        arrowHead(head, QPointF(0.9, 0.5), 0.34);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(head);
    }));
}

QIcon playerIcon(int state) {
    return QIcon(new PaintedIconEngine([state](QPainter& p, const QColor& enabled) {
        const bool off = enabled != QColor(0x2e, 0x7d, 0x32);
        const auto colour = [off](QColor c) { return off ? QColor(0x9a, 0x9a, 0x9a) : c; };
        switch (state) {
        case 1: { // an arrow: this player's turn
            QPainterPath head;
            arrowHead(head, QPointF(0.88, 0.5), 0.62);
            p.setPen(Qt::NoPen);
            p.setBrush(colour(QColor(0xf5, 0x9e, 0x0b)));
            p.drawPath(head);
            break;
        }
        case 2: { // a cross: wrong
            p.setPen(QPen(colour(QColor(0xc6, 0x28, 0x28)), 0.18, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0.22, 0.22), QPointF(0.78, 0.78));
            p.drawLine(QPointF(0.78, 0.22), QPointF(0.22, 0.78));
            break;
        }
        case 3: { // a tick: right
            p.setPen(QPen(colour(QColor(0x2e, 0x7d, 0x32)), 0.18, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            QPainterPath tick;
            tick.moveTo(0.16, 0.52);
            tick.lineTo(0.42, 0.78);
            tick.lineTo(0.86, 0.24);
            p.drawPath(tick);
            break;
        }
        default: // a ring: not played yet
            p.setPen(QPen(colour(QColor(0x75, 0x75, 0x75)), 0.12));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
            break;
        }
    }));
}

} // namespace lexicor
