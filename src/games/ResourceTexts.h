#pragma once

#include <string_view>

#include <QString>

namespace lexicor {

// Texts of the current resources as the windows use them.
QString stringText(int id);
QString dialogTitleText(int dialogId);
QString dialogControlText(int dialogId, int controlId);
inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::u16string toU16(const QString& text) {
    return text.toStdU16String();
}

} // namespace lexicor
