#include "games/RunQuiz.h"

#include <QWidget>

#include "games/QuizDialog.h"
#include "games/QuizDialogFactory.h"
#include "games/ResultDialog.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"

namespace lexicor {

QuizOutcome runQuiz(QuizKind kind, WordListHistory& glossary, AppSettings& settings,
                    std::optional<std::span<const int>> selection, QWidget* owner,
                    const QString& recentFile) {
    QuizOutcome outcome;
    if (!hasQuizDialog(kind) || glossary.current().count() == 0) {
        return outcome;
    }
    QuizRun run(glossary, settings.quiz, QuizRun::requizLimitOf(settings.quiz), Random::instance(),
                selection);

    // The windows need a word to show.
    if (run.sequence().empty()) {
        return outcome;
    }
    std::unique_ptr<QuizDialog> dialog = createQuizDialog(kind, run, settings, owner);
    dialog->exec();
    outcome.ran = true;
    outcome.finished = dialog->finished();
    dialog.reset();
    if (owner) {
        owner->window()->show();
    }

    if (settings.quiz.showResult && run.rightCount() + run.wrongCount() > 0) {
        ResultDialog result(run, settings, false, owner, recentFile);
        result.exec();
    }
    if (settings.quiz.selectedTestedWordsAfterQuiz) {
        outcome.selectEntries = run.entryIndices();
    }
    // Every change during the quiz marks the glossary modified, so a glossary that
    // is still saved is unchanged. One that was modified before may have changed
    // too and is refreshed to be safe. (The saved flag is not set for the quiz to
    // find out: the undo states taken meanwhile would carry it, and undoing back to
    // one would show unsaved work as saved.)
    outcome.changed = !glossary.current().isSaved();
    return outcome;
}

} // namespace lexicor
