#pragma once

namespace lexicor {

class MainWindow;

// With LEXICOR_REPORT_FIRST_PAINT set in the environment, prints to standard output
// the wall-clock time (milliseconds since the epoch) of the first paint of the word
// list with the rows of an opened glossary, then ends the program, after
// LEXICOR_STAY_AFTER_FIRST_PAINT milliseconds if that is set, printing the time it
// asks to quit. What scripts/first-paint.sh measures the start-up and the exit with;
// otherwise it does nothing.
void reportFirstPaintIfAsked(MainWindow& frame);

} // namespace lexicor
