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
// The quiz window of a kind, or null when there is none (see hasQuizDialog).
std::unique_ptr<QuizDialog> createQuizDialog(QuizKind kind, QuizRun& run, AppSettings& settings,
                                             QWidget* owner);

} // namespace lexicor
