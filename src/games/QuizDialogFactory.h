#pragma once

#include <memory>

#include "settings/QuizSettings.h"

class QWidget;

namespace lexicor {

class AppSettings;
class QuizDialog;
class QuizRun;

// Whether this build has a window for the quiz kind.
bool hasQuizDialog(QuizKind kind);
// The quiz commands are enabled when this build has the kind's window and the
// glossary has enough entries: one for most kinds, four for the alternatives quiz,
// two for pair-up.
bool canRunQuiz(QuizKind kind, int entryCount);
// The quiz window of a kind, or null when there is none (see hasQuizDialog).
std::unique_ptr<QuizDialog> createQuizDialog(QuizKind kind, QuizRun& run, AppSettings& settings,
                                             QWidget* owner);

} // namespace lexicor
