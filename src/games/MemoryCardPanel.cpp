#include "games/MemoryCardPanel.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <qdrawutil.h>

namespace lexicor {

MemoryCardPanel::MemoryCardPanel(StateOf state, TextOf text, QWidget* parent)
    : QAbstractScrollArea(parent), m_state(std::move(state)), m_text(std::move(text)) {
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int MemoryCardPanel::cardHeight() const {
    return std::max(kCardHeight, fontMetrics().height() + 2 * kTextInset + 4);
}

void MemoryCardPanel::setCardCount(int count) {
    m_count = std::max(count, 0);
    m_focus = 0;
    m_pressed = -1;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    redraw();
}

void MemoryCardPanel::setFocusCard(int card) {
    if (m_count == 0)
        return;
    m_focus = std::clamp(card, 0, m_count - 1);
    scrollToCard(m_focus);
    redraw();
}

QRect MemoryCardPanel::cardRect(int card) const {
    const int step = cardHeight() + kGap;
    const int scroll = verticalScrollBar()->value();
    const int top = step * card + kGap - scroll;
    return QRect(QPoint(kSideMargin, top),
                 QPoint(viewport()->width() - kSideMargin - 1, step * (card + 1) - scroll - 1));
}

int MemoryCardPanel::cardAt(QPoint point) const {
    const int step = cardHeight() + kGap;
    const int y = point.y() + verticalScrollBar()->value();
    const int card = y / step;
    if (y < 0 || card >= m_count)
        return -1;
    return cardRect(card).contains(point) ? card : -1;
}

void MemoryCardPanel::redraw() {
    viewport()->update();
}

void MemoryCardPanel::updateScrollBar() {
    const int step = cardHeight() + kGap;
    const int content = step * m_count + kGap;
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    // The range leaves one card's room below the last, so it never sits on the edge.
    bar->setRange(0, std::max(0, step * (m_count + 1) + kGap - height));
    bar->setPageStep(step);
    bar->setSingleStep(1);
    setVerticalScrollBarPolicy(content > height ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void MemoryCardPanel::scrollToCard(int card) {
    const QRect rect = cardRect(card);
    QScrollBar* bar = verticalScrollBar();
    if (rect.top() < kGap)
        bar->setValue(bar->value() + rect.top() - kGap);
    else if (rect.bottom() > viewport()->height() - kGap)
        bar->setValue(bar->value() + rect.bottom() - viewport()->height() + kGap);
}

void MemoryCardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int step = cardHeight() + kGap;
    const int scroll = verticalScrollBar()->value();
    const int first = std::max(0, scroll / step);
    const int last = std::min(m_count - 1, (scroll + viewport()->height()) / step);
    for (int card = first; card <= last; ++card)
        paintCard(painter, card);
}

void MemoryCardPanel::paintCard(QPainter& painter, int card) {
    const QRect rect = cardRect(card);
    const CardState state = m_state(card);
    const QPalette& pal = palette();
    if (state.raised)
        qDrawWinButton(&painter, rect, pal, false);
    else
        qDrawShadeRect(&painter, rect, pal, false, 1, 0); // the etched bump edge
    const QRect inside = rect.adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);
    switch (state.face) {
    case Face::down:
        painter.fillRect(inside, pal.color(QPalette::Highlight));
        break;
    case Face::up:
    case Face::matched: {
        // A found pair reads as settled: on the field colour, not the button face.
        const bool up = state.face == Face::up;
        painter.fillRect(inside, pal.color(up ? QPalette::Button : QPalette::Base));
        painter.setPen(pal.color(up ? QPalette::ButtonText : QPalette::Text));
        const QRect textRect = inside.adjusted(kTextInset, 0, -kTextInset, 0);
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         fontMetrics().elidedText(m_text(card), Qt::ElideRight, textRect.width()));
        break;
    }
    }
    if (hasFocus() && card == m_focus) {
        // Drawn by hand: styles show their focus frame only after Tab, and the arrow
        // keys that move the mark here would leave it unseen.
        painter.save();
        painter.setPen(QPen(pal.color(QPalette::WindowText), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect).adjusted(-1.5, -1.5, 1.5, 1.5));
        painter.restore();
    }
}

void MemoryCardPanel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton ? cardAt(event->position().toPoint()) : -1;
    QAbstractScrollArea::mousePressEvent(event);
}

void MemoryCardPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A card turns when the button comes up on the card it went down on.
    const int card = event->button() == Qt::LeftButton ? cardAt(event->position().toPoint()) : -1;
    const bool click = card >= 0 && card == m_pressed;
    m_pressed = -1;
    if (click) {
        m_focus = card;
        Q_EMIT cardClicked(card);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void MemoryCardPanel::keyPressEvent(QKeyEvent* event) {
    const int perPage = std::max(1, viewport()->height() / (cardHeight() + kGap));
    switch (event->key()) {
    case Qt::Key_Up:
        setFocusCard(m_focus - 1);
        break;
    case Qt::Key_Down:
        setFocusCard(m_focus + 1);
        break;
    case Qt::Key_PageUp:
        setFocusCard(m_focus - perPage);
        break;
    case Qt::Key_PageDown:
        setFocusCard(m_focus + perPage);
        break;
    case Qt::Key_Home:
        setFocusCard(0);
        break;
    case Qt::Key_End:
        setFocusCard(m_count - 1);
        break;
    case Qt::Key_Left:
        Q_EMIT sideKey(-1);
        break;
    case Qt::Key_Right:
        Q_EMIT sideKey(1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_count > 0 && !event->isAutoRepeat())
            Q_EMIT cardClicked(m_focus);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void MemoryCardPanel::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void MemoryCardPanel::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    redraw();
}

void MemoryCardPanel::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    redraw();
}

QSize MemoryCardPanel::sizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 24, (cardHeight() + kGap) * 8 + kGap);
}

QSize MemoryCardPanel::minimumSizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * 10, (cardHeight() + kGap) * 2 + kGap);
}

} // namespace lexicor
