#pragma once

#include <QLocale>
#include <QString>

namespace lexicor {

// A whole number as the user reads it: the locale's digit grouping, separators
// and minus sign, no decimals. Every count, entry number and percentage shown
// in a message or status text passes through it.
QString formatCount(long long value, const QLocale& locale = QLocale());

} // namespace lexicor
