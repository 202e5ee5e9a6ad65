#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace lexicor {

// The one crossing between the core's UTF-16 strings and Qt's: both hold UTF-16, so
// the units are copied as they are.
inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Valid while text lives unchanged.
inline std::u16string_view toU16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline std::u16string toU16(const QString& text) {
    return text.toStdU16String();
}

} // namespace lexicor
