#pragma once

#include <QStringList>

namespace lexicor {

// The character sets of the special characters window, by their index in its list
// of sets: 0 is the user's own set, 1 to 5 the built-in ones.
inline constexpr int kOwnCharacterSet = 0;
inline constexpr int kCharacterSetCount = 6;

// The rows of a built-in set (1 to 5), one character each; empty for any other index.
QStringList builtInCharacterSet(int set);

} // namespace lexicor
