#include "games/QuestionView.h"

#include <QEvent>
#include <QFontMetrics>

namespace lexicor {

QuestionView::QuestionView(int lines, bool centred, QWidget* parent)
    : QLabel(parent), m_lines(lines) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMargin(4);
    reserveLines();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void QuestionView::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        reserveLines();
}

void QuestionView::reserveLines() {
    setMinimumHeight(fontMetrics().lineSpacing() * m_lines + 2 * margin() + 2 * frameWidth());
}

} // namespace lexicor
