#include "games/QuizDialogFactory.h"

#include "games/AlternativesQuizDialog.h"
#include "games/FallingWordsDialog.h"
#include "games/HangmanDialog.h"
#include "games/MemoryDialog.h"
#include "games/PairUpDialog.h"
#include "games/SelfTestDialog.h"
#include "games/StandardQuizDialog.h"
#include "games/TableQuizDialog.h"
#include "games/WordBattleDialog.h"

namespace lexicor {

bool hasQuizDialog(QuizKind kind) {
    switch (kind) {
    case QuizKind::standard:
    case QuizKind::selfTest:
    case QuizKind::table:
    case QuizKind::alternatives:
    case QuizKind::hangman:
    case QuizKind::memory:
    case QuizKind::pairUp:
    case QuizKind::wordBattle:
    case QuizKind::fallingWords:
        return true;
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
        return std::make_unique<TableQuizDialog>(run, settings, owner);
    case QuizKind::alternatives:
        return std::make_unique<AlternativesQuizDialog>(run, settings, owner);
    case QuizKind::hangman:
        return std::make_unique<HangmanDialog>(run, settings, owner);
    case QuizKind::memory:
        return std::make_unique<MemoryDialog>(run, settings, owner);
    case QuizKind::pairUp:
        return std::make_unique<PairUpDialog>(run, settings, owner);
    case QuizKind::wordBattle:
        return std::make_unique<WordBattleDialog>(run, settings, owner);
    case QuizKind::fallingWords:
        return std::make_unique<FallingWordsDialog>(run, settings, owner);
    }
    return nullptr;
}

} // namespace lexicor
