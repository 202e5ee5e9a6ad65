#pragma once

#include <string>

#include <QLocale>

namespace lexicor {

// Whole numbers exactly as formatCount writes them for one locale, for output that
// numbers many rows: QLocale costs about a microsecond a number. It learns the
// locale's digits and grouping from QLocale once and checks itself against it; a
// locale it cannot match, and every negative number, goes through QLocale.
class CountFormat {
public:
    explicit CountFormat(const QLocale& locale = QLocale());

    std::u16string text(long long value) const;
    // Whether it writes without QLocale; for tests.
    bool learnedLocale() const { return m_fast; }

private:
    bool learn();
    bool matchesLocale() const;
    std::u16string fastText(long long value) const;

    // The widest positive long long has 19 digits.
    static constexpr int kMaxDigits = 19;

    QLocale m_locale;
    bool m_fast = false;
    std::u16string m_digits[10];
    std::u16string m_separator;
    // A separator goes before the last m_firstGroup digits, and before every
    // m_higherGroups digits further left, while at least m_leastLead digits are left
    // of it; zero m_firstGroup: no separators.
    int m_firstGroup = 0;
    int m_higherGroups = kMaxDigits;
    int m_leastLead = 1;
};

} // namespace lexicor
