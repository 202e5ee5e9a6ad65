#pragma once

#include <QString>
#include <QStringList>

namespace lexicor {

// A string-table text with each "%s" replaced, in order, by the next argument and
// "%%" by "%". Arguments are inserted as they stand (a "%s" inside one stays); a
// "%s" without an argument becomes empty.
QString fillPlaceholders(const QString& text, const QStringList& arguments);

// A text shown in a label with a mnemonic: its own "&" characters are doubled so
// that they show instead of marking a key.
QString escapeMnemonics(QString text);

} // namespace lexicor
