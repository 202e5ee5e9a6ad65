#include "support/FormatCount.h"

namespace lexicor {

QString formatCount(long long value, const QLocale& locale) {
    return locale.toString(value);
}

} // namespace lexicor
