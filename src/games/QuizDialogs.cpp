#include "games/QuizDialogs.h"

#include "games/SelfTestDialog.h"
#include "games/StandardQuizDialog.h"

namespace lexicor {

bool hasQuizDialog(QuizKind kind) {
    switch (kind) {
    case QuizKind::standard:
    case QuizKind::selfTest:
        return true;
    case QuizKind::table:
    case QuizKind::alternatives:
    case QuizKind::hangman:
    case QuizKind::pairUp:
    case QuizKind::wordBattle:
    case QuizKind::fallingWords:
    case QuizKind::memory:
        return false;
    }
    return false;
}

bool canRunQuiz(QuizKind kind, int entryCount) {
    const int needed = kind == QuizKind::alternatives ? 4 : kind == QuizKind::pairUp ? 2 : 1;
    return hasQuizDialog(kind) && entryCount >= needed;
}

std::unique_ptr<QuizDialog> createQuizDialog(QuizKind kind, QuizRun& run, AppSettings& settings,
                                             QWidget* owner) {
    switch (kind) {
    case QuizKind::standard:
        return std::make_unique<StandardQuizDialog>(run, settings, owner);
    case QuizKind::selfTest:
        return std::make_unique<SelfTestDialog>(run, settings, owner);
    case QuizKind::table:
    case QuizKind::alternatives:
    case QuizKind::hangman:
    case QuizKind::pairUp:
    case QuizKind::wordBattle:
    case QuizKind::fallingWords:
    case QuizKind::memory:
        return nullptr;
    }
    return nullptr;
}

} // namespace lexicor
