#include "games/SpinEdit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace lexicor {

SpinEdit::SpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setAccelerated(true);
    // Each arrow press must redraw the arrows' enabled state at the ends of the range.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { update(); });
}

std::optional<int> SpinEdit::number() const {
    bool ok = false;
    const int value = text().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void SpinEdit::setNumber(int value) {
    lineEdit()->setText(QString::number(value));
}

bool SpinEdit::inRange() const {
    const std::optional<int> value = number();
    return value && *value >= m_minimum && *value <= m_maximum;
}

void SpinEdit::stepBy(int steps) {
    const std::optional<int> value = number();
    // A text that is no number starts again from the bottom of the range.
    const long long next = value ? static_cast<long long>(*value) + steps : m_minimum;
    setNumber(static_cast<int>(std::clamp<long long>(next, m_minimum, m_maximum)));
    lineEdit()->selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
    // Digits with an optional minus sign; ten digits at most, so the text always fits an int
    // or is refused on OK as no number.
    if (input.size() > 11)
        return QValidator::Invalid;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && c == QLatin1Char('-')))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QSize SpinEdit::sizeHint() const {
    // Wide enough for the largest number of the range and the arrows, no wider.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int digits = QString::number(std::max(std::abs(m_minimum), std::abs(m_maximum))).size();
    const int textWidth = metrics.horizontalAdvance(QString(digits + 1, QLatin1Char('0')));
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize content(textWidth + 4, QAbstractSpinBox::sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, this);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    const std::optional<int> value = number();
    if (!value)
        return StepUpEnabled | StepDownEnabled;
    StepEnabled result = StepNone;
    if (*value < m_maximum)
        result |= StepUpEnabled;
    if (*value > m_minimum)
        result |= StepDownEnabled;
    return result;
}

} // namespace lexicor
