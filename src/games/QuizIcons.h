#pragma once

#include <QIcon>

namespace lexicor {

// Button pictures of the quiz windows, drawn for every size they are asked at.
// The answer picture (an arrow into a line) and the go-on picture (an arrow ahead).
QIcon answerIcon();
QIcon continueIcon();

} // namespace lexicor
