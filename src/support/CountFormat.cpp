#include "support/CountFormat.h"

#include <charconv>
#include <climits>

#include "platform/QtText.h"
#include "support/FormatCount.h"

namespace lexicor {
namespace {

long long powerOfTen(int k) {
    long long n = 1;
    for (int i = 0; i < k; ++i) {
        n *= 10;
    }
    return n;
}

} // namespace

CountFormat::CountFormat(const QLocale& locale) : m_locale(locale) {
    m_fast = learn() && matchesLocale();
}

std::u16string CountFormat::text(long long value) const {
    return m_fast && value >= 0 ? fastText(value) : toU16(formatCount(value, m_locale));
}

bool CountFormat::learn() {
    for (int d = 0; d < 10; ++d) {
        m_digits[d] = toU16(formatCount(d, m_locale));
        if (m_digits[d].empty()) {
            return false;
        }
    }
    m_separator = toU16(m_locale.groupSeparator());
    // Where the widest number has its separators gives the group sizes.
    const std::u16string widest = toU16(formatCount(powerOfTen(kMaxDigits - 1), m_locale));
    std::u16string_view rest = widest;
    int digitsSeen = 0;
    int lastSeparator = 0;
    int previousSeparator = 0;
    while (!rest.empty()) {
        const std::u16string& digit = m_digits[digitsSeen == 0 ? 1 : 0];
        if (rest.starts_with(digit)) {
            rest.remove_prefix(digit.size());
            ++digitsSeen;
        } else if (!m_separator.empty() && digitsSeen > 0 && rest.starts_with(m_separator)) {
            rest.remove_prefix(m_separator.size());
            previousSeparator = lastSeparator;
            lastSeparator = digitsSeen;
        } else {
            return false;
        }
    }
    if (digitsSeen != kMaxDigits || lastSeparator == 0) {
        return digitsSeen == kMaxDigits;
    }
    m_firstGroup = kMaxDigits - lastSeparator;
    if (previousSeparator > 0) {
        m_higherGroups = lastSeparator - previousSeparator;
    }
    // The smallest number with a separator tells how many digits must lead it.
    for (int k = m_firstGroup; k < kMaxDigits; ++k) {
        if (formatCount(powerOfTen(k), m_locale).contains(m_locale.groupSeparator())) {
            m_leastLead = k + 1 - m_firstGroup;
            break;
        }
    }
    return true;
}

bool CountFormat::matchesLocale() const {
    const auto same = [this](long long n) {
        return fastText(n) == toU16(formatCount(n, m_locale));
    };
    for (long long n = 0; n <= 1100; ++n) {
        if (!same(n)) {
            return false;
        }
    }
    for (int k = 1; k < kMaxDigits; ++k) {
        const long long p = powerOfTen(k);
        if (!same(p - 1) || !same(p) || !same(p + 1) || !same(p * 5 / 4)) {
            return false;
        }
    }
    return same(LLONG_MAX) && same(1234567890123456789LL);
}

std::u16string CountFormat::fastText(long long value) const {
    char buffer[kMaxDigits];
    const int n = static_cast<int>(std::to_chars(buffer, buffer + kMaxDigits, value).ptr - buffer);
    bool separatorAfter[kMaxDigits] = {};
    for (int group = m_firstGroup; m_firstGroup > 0 && n - group >= m_leastLead;
         group += m_higherGroups) {
        separatorAfter[n - group - 1] = true;
    }
    std::u16string out;
    for (int i = 0; i < n; ++i) {
        out += m_digits[buffer[i] - '0'];
        if (separatorAfter[i]) {
            out += m_separator;
        }
    }
    return out;
}

} // namespace lexicor
