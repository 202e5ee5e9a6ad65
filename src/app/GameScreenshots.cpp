// Not part of the program: takes the README's pictures of two games in mid-play,
// falling words with words in flight and pair-up with some answers moved. Run under
// a virtual X server; with QT_SCALE_FACTOR=2 the pictures are the 2x ones:
//   xvfb-run -a -s "-screen 0 1280x800x24" build/src/app/lexicor-game-screenshots docs/screenshots
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "app/AppIcons.h"
#include "app/ScreenshotSupport.h"
#include "doubles/ScriptedPrompter.h"
#include "games/FallingWordsDialog.h"
#include "games/PairUpDialog.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "platform/Sound.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"

namespace {

using namespace lexicor;
using namespace lexicor::screenshots;
using lexicor::test::ScriptedPrompter;

// Long enough for the windows to settle under a loaded X server.
constexpr int kSettleMs = 300;

const char16_t* const kWords[][2] = {
    {u"katt", u"cat"},  {u"hund", u"dog"},        {u"häst", u"horse"}, {u"ko", u"cow"},
    {u"får", u"sheep"}, {u"gris", u"pig"},        {u"höna", u"hen"},   {u"anka", u"duck"},
    {u"gås", u"goose"}, {u"ekorre", u"squirrel"},
};

// The other language's word of a pair.
QString partnerOf(const QString& word) {
    for (const auto& pair : kWords) {
        if (word == QString::fromStdU16String(pair[0]))
            return QString::fromStdU16String(pair[1]);
        if (word == QString::fromStdU16String(pair[1]))
            return QString::fromStdU16String(pair[0]);
    }
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("lexicor"));
    QApplication::setWindowIcon(applicationIcon());
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: lexicor-game-screenshots OUTPUT-FOLDER\n";
        return 2;
    }
    const QDir out(args[1]);
    const QString suffix = qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")
                               ? QStringLiteral("-2x")
                               : QString();
    // No sounds and no real message boxes: feedback is answered by the script.
    RecordingSoundPlayer silence;
    ScopedOverride<SoundPlayer> quiet(silence);
    ScriptedPrompter prompter;
    ScopedOverride<Prompter> answers(prompter);

    WordListHistory history;
    WordList& list = history.current();
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    for (const auto& words : kWords)
        list.addEntry(words[0], words[1], u"");
    AppSettings settings;
    settings.setDefaults();
    Random::instance().seed(11);
    bool ok = true;

    {
        QuizRun run(history, settings.quiz, 0, Random::instance());
        FallingWordsDialog game(run, settings);
        game.setThreadPaced(false);
        game.resize(640, 520);
        game.show();
        game.clickArea(QPoint(4, 4));
        for (int i = 0; i < 260; ++i)
            game.tick();
        ok = saveWindow(game, out.filePath(QStringLiteral("game-falling-words%1.png").arg(suffix)),
                        kSettleMs) &&
             ok;
        game.hide();
    }
    {
        QuizRun run(history, settings.quiz, 0, Random::instance());
        PairUpDialog game(run, settings);
        game.resize(560, 420);
        game.show();
        // The first two rows' answers put beside their words, the third row picked up.
        for (int row = 0; row < 2; ++row) {
            const QString answer = partnerOf(game.cellText(row, 1));
            for (int other = row + 1; other < game.rowCount(); ++other) {
                if (game.cellText(other, 0) == answer)
                    game.swapAnswers(row, other);
            }
        }
        game.table()->selectRow(2);
        ok = saveWindow(game, out.filePath(QStringLiteral("game-pair-up%1.png").arg(suffix)),
                        kSettleMs) &&
             ok;
        game.hide();
    }
    return ok ? 0 : 1;
}
