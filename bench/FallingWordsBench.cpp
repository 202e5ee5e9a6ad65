// Falling words at twice the scale with 30 words on the board: the time to handle
// one animation tick and paint the play area, the worst tick beside the average.
// Goal: every tick within one frame, 16 ms.

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "doubles/ScriptedPrompter.h"
#include "games/FallingWordsDialog.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "platform/Sound.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"

using namespace lexicor;
using lexicor::test::ScriptedPrompter;

namespace {

constexpr int kWords = 30;

// Read when the application starts, before main() creates it.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

// The game needs a run and settings that outlive it; the words are ticked in, then
// topped up to keep 30 in flight.
struct Game {
    Game() {
        bench::offscreenApplication();
        SoundPlayer::install(&sounds);
        // A missed word's message is answered at once.
        Prompter::install(&prompter);
        WordList& list = history.current();
        list.setLanguageName(0, u"Svenska");
        list.setLanguageName(1, u"Engelska");
        for (int i = 0; i < 200; ++i) {
            const std::u16string n = std::u16string(1, char16_t(u'a' + i % 26)) +
                                     std::u16string(1, char16_t(u'a' + i / 26));
            list.addEntry(u"ord " + n, u"answer word " + n, u"");
        }
        settings.quiz = QuizSettings::defaults();
        settings.quiz.order = 0;
        settings.quiz.includeFlaggedWords = 1;
        settings.quiz.quizNumber = 100;
        run = std::make_unique<QuizRun>(history, settings.quiz, 0, random);
        dialog = std::make_unique<FallingWordsDialog>(*run, settings);
        dialog->setThreadPaced(false);
        dialog->resize(700, 620);
        dialog->show();
        QApplication::processEvents();
        dialog->clickArea(QPoint(4, 4));
        for (int i = 0; i < 5000 && dialog->words().size() < std::size_t(kWords); ++i) {
            if (i % 14 == 0)
                dialog->dropWord(QStringLiteral("distractor %1").arg(i), false);
            dialog->tick();
        }
    }
    ~Game() {
        SoundPlayer::install(nullptr);
        Prompter::install(nullptr);
    }

    void step(int n) {
        dialog->tick();
        if (dialog->words().size() < std::size_t(kWords))
            dialog->dropWord(QStringLiteral("distractor %1").arg(n), false);
        dialog->area()->repaint();
    }

    Random random{3};
    RecordingSoundPlayer sounds;
    ScriptedPrompter prompter;
    WordListHistory history;
    AppSettings settings;
    std::unique_ptr<QuizRun> run;
    std::unique_ptr<FallingWordsDialog> dialog;
};

void BM_FallingWordsTickAndPaint(benchmark::State& state) {
    static Game& game = []() -> Game& {
        static std::unique_ptr<Game> made = std::make_unique<Game>();
        bench::releaseBeforeExit([] { made.reset(); });
        return *made;
    }();
    double worst = 0;
    int n = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        game.step(++n);
        worst = std::max(worst, timer.nsecsElapsed() / 1e6);
    }
    state.counters["words"] = double(game.dialog->words().size());
    state.counters["scale"] = game.dialog->devicePixelRatioF();
    state.counters["worst_tick_ms"] = worst;
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_FallingWordsTickAndPaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::sized(600));

} // namespace
