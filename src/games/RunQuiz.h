#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QString>

#include "settings/QuizSettings.h"

class QWidget;

namespace lexicor {

class AppSettings;
class WordListHistory;

struct QuizOutcome {
    // False when nothing happened: this build has no window for the kind, or the
    // quiz has no word to ask.
    bool ran = false;
    // The quiz ended by itself, not by the user cancelling it.
    bool finished = false;
    // The glossary changed during the quiz or by the result: refresh the word list.
    bool changed = false;
    // The entries to select in the word list afterwards (empty unless the settings
    // ask for it).
    std::vector<int> selectEntries;
};

// The quiz command's work from the quiz on: builds the run from the quiz settings
// and the glossary (with the requiz limit the settings stand for and the
// application's random source), runs the kind's window modally with `owner` (the
// main window) hidden, shows `owner` again, runs the result dialog when the
// settings ask for it and at least one answer was judged, and reports what the
// word list has to do.
//
// The caller shows the wait cursor, checks for duplicates, closes the find window
// and passes the selected entries when `wordsToQuiz` is "the selected" and any are selected
// (nothing otherwise); afterwards it selects `selectEntries`, gives the list the
// focus and refreshes it when `changed` is set. `recentFile` is the most recently
// used glossary file, the first suggestion for saving the result table.
//
// The glossary's saved state is left as the quiz's changes make it: untouched when
// nothing changed, modified when something did. `changed` is also set when the
// glossary was modified before the quiz, since then a change cannot be told apart.
QuizOutcome runQuiz(QuizKind kind, WordListHistory& glossary, AppSettings& settings,
                    std::optional<std::span<const int>> selection, QWidget* owner,
                    const QString& recentFile = {});

} // namespace lexicor
