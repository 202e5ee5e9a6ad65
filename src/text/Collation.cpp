#include "text/Collation.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include "text/CharClass.h"

namespace lexicor::text {
namespace {

// Built once; ICU collators may be shared between threads for comparisons.
const icu::Collator& swedishCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(
            icu::Collator::createInstance(icu::Locale("sv", "SE"), status));
        if (U_FAILURE(status) || !c) {
            status = U_ZERO_ERROR;
            c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        c->setStrength(icu::Collator::SECONDARY);
        return c;
    }();
    return *collator;
}

const UChar* units(std::u16string_view s) {
    return reinterpret_cast<const UChar*>(s.data());
}

} // namespace

int compareNoCase(std::u16string_view a, std::u16string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = swedishCollator().compare(
        units(a), static_cast<int32_t>(a.size()), units(b), static_cast<int32_t>(b.size()), status);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

std::string sortKeyNoCase(std::u16string_view s) {
    std::string key;
    appendSortKeyNoCase(s, key);
    return key;
}

void appendSortKeyNoCase(std::u16string_view s, std::string& out) {
    const icu::Collator& c = swedishCollator();
    const auto length = static_cast<int32_t>(s.size());
    const std::size_t start = out.size();
    std::size_t room = s.size() * 2 + 8;
    out.resize(start + room);
    int32_t needed = c.getSortKey(units(s), length, reinterpret_cast<uint8_t*>(&out[start]),
                                  static_cast<int32_t>(room));
    if (needed > static_cast<int32_t>(room)) {
        room = static_cast<std::size_t>(needed);
        out.resize(start + room);
        needed = c.getSortKey(units(s), length, reinterpret_cast<uint8_t*>(&out[start]),
                              static_cast<int32_t>(room));
    }
    // The key ends in a NUL byte that adds nothing to the order.
    out.resize(needed > 0 ? start + static_cast<std::size_t>(needed - 1) : start);
}

int compareNoCasePrefix(std::u16string_view a, std::u16string_view b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t ca = i < a.size() ? toLower(a[i]) : u'\0';
        const char16_t cb = i < b.size() ? toLower(b[i]) : u'\0';
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == u'\0') {
            return 0;
        }
    }
    return 0;
}

} // namespace lexicor::text
