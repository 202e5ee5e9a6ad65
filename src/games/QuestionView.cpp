#include "games/QuestionView.h"

#include <QFontMetrics>

namespace lexicor {

QuestionView::QuestionView(int lines, bool centred, QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMargin(4);
    setMinimumHeight(fontMetrics().lineSpacing() * lines + 2 * margin() + 2 * frameWidth());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

} // namespace lexicor
