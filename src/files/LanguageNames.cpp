#include "files/LanguageNames.h"

#include <string>
#include <unordered_set>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace lexicor {
namespace {

std::u16string folded(icu::UnicodeString s) {
    s.foldCase();
    s.trim();
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()),
                          static_cast<std::size_t>(s.length()));
}

std::unordered_set<std::u16string> buildNames() {
    std::unordered_set<std::u16string> names;
    const icu::Locale swedish("sv");
    const icu::Locale english("en");
    for (const char* const* code = icu::Locale::getISOLanguages(); *code != nullptr; ++code) {
        const icu::Locale language(*code);
        names.insert(folded(icu::UnicodeString::fromUTF8(*code)));
        names.insert(folded(icu::UnicodeString::fromUTF8(language.getISO3Language())));
        icu::UnicodeString name;
        for (const icu::Locale* in : {&swedish, &english, &language}) {
            language.getDisplayLanguage(*in, name);
            // ICU answers with the code itself for a language it has no name of.
            if (name.length() > 0) {
                names.insert(folded(name));
            }
        }
    }
    return names;
}

} // namespace

bool namesLanguage(std::u16string_view s) {
    static const std::unordered_set<std::u16string> names = buildNames();
    const icu::UnicodeString text(false, s.data(), static_cast<int32_t>(s.size()));
    const std::u16string key = folded(text);
    return !key.empty() && names.contains(key);
}

} // namespace lexicor
