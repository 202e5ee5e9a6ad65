#include "support/DialogFont.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace lexicor {

namespace {

const char* const kAdjustedProperty = "lexicorDialogFontAdjusted";

bool layoutHolds(const QLayout* layout, const QWidget* widget) {
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (layoutHolds(item->layout(), widget))
            return true;
    }
    return false;
}

int scaled(int value, double ratio) {
    return static_cast<int>(std::lround(value * ratio));
}

QRect scaledRect(const QRect& r, const QSizeF& scale) {
    return QRect(scaled(r.x(), scale.width()), scaled(r.y(), scale.height()),
                 scaled(r.width(), scale.width()), scaled(r.height(), scale.height()));
}

void scaleHandPlacedChildren(QWidget& parent, const QSizeF& scale) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!layoutHolds(parent.layout(), child))
            child->setGeometry(scaledRect(child->geometry(), scale));
        scaleHandPlacedChildren(*child, scale);
    }
}

} // namespace

QSizeF fontScale(const QFont& from, const QFont& to) {
    const QFontMetricsF a(from);
    const QFontMetricsF b(to);
    const double widthA = a.averageCharWidth();
    const double heightA = a.height() + a.leading();
    if (widthA <= 0 || heightA <= 0)
        return QSizeF(1, 1);
    return QSizeF(b.averageCharWidth() / widthA, (b.height() + b.leading()) / heightA);
}

bool adjustDialogFont(QWidget& widget, const DialogFontSettings& settings, bool isQuizDialog) {
    if (!settings.useOtherFont || (settings.quizOnly && !isQuizDialog))
        return false;
    if (settings.fontName.isEmpty() || widget.property(kAdjustedProperty).toBool())
        return false;
    widget.setProperty(kAdjustedProperty, true);

    QFont chosen = widget.font();
    chosen.setFamily(settings.fontName);
    if (settings.fontSize > 0)
        chosen.setPointSize(settings.fontSize);
    const QSizeF scale = fontScale(widget.font(), chosen);
    widget.setFont(chosen);
    scaleHandPlacedChildren(widget, scale);
    if (!widget.isWindow())
        return true;

    const QPoint centre = widget.geometry().center();
    QSize size(scaled(widget.width(), scale.width()), scaled(widget.height(), scale.height()));
    if (widget.layout()) {
        widget.layout()->activate();
        size = size.expandedTo(widget.minimumSizeHint());
    }
    const QWidget* owner = widget.parentWidget() ? widget.parentWidget()->window() : nullptr;
    // A large font must not push the window's foot, and its buttons, off the screen.
    const QRect area = widget.screen() ? widget.screen()->availableGeometry() : QRect();
    const QSize frameMargins = owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    if (area.isValid())
        size = size.boundedTo(area.size() - frameMargins).expandedTo(widget.minimumSize());
    widget.resize(size);
    QRect frame = widget.geometry();
    frame.moveCenter(owner ? owner->frameGeometry().center() : centre);
    if (area.isValid()) {
        frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width())));
        frame.moveTop(std::max(area.top() + frameMargins.height(),
                               std::min(frame.top(), area.bottom() - frame.height())));
    }
    widget.move(frame.topLeft() - (widget.geometry().topLeft() - widget.pos()));
    return true;
}

} // namespace lexicor
