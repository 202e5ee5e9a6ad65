#pragma once

#include <QIcon>

namespace lexicor {

// Button pictures of the quiz windows, drawn for every size they are asked at.
// The answer picture (an arrow into a line) and the go-on picture (an arrow ahead).
QIcon answerIcon();
QIcon continueIcon();
// The word battle's player marks: 0 not played in this cycle, 1 has the turn,
// 2 answered wrong, 3 answered right.
QIcon playerIcon(int state);

} // namespace lexicor
