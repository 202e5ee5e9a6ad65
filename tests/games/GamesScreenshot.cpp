// Saves pictures of the quiz windows and the quiz settings pages, for looking at
// their layout by eye, in the folder given as the argument (run under xvfb-run).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QString>
#include <QTest>

#include "games/AlternativesQuizDialog.h"
#include "games/HangmanDialog.h"
#include "games/QuizSettingsSheet.h"
#include "games/TableQuizDialog.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "platform/Sound.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"
#include "settings/QuizSettings.h"

namespace {

using namespace lexicor;

void save(QWidget& widget, const QDir& out, const QString& name) {
    QApplication::processEvents();
    widget.grab().save(out.filePath(name));
}

const char16_t* const kWords[12][2] = {
    {u"katt", u"cat"},
    {u"hund", u"dog * hound"},
    {u"häst", u"horse"},
    {u"ko", u"cow"},
    {u"får", u"sheep"},
    {u"gris", u"pig"},
    {u"höna", u"hen * chicken"},
    {u"anka", u"duck"},
    {u"gås", u"goose [plural: geese]"},
    {u"kanin", u"rabbit"},
    {u"ekorre", u"squirrel"},
    {u"igelkott", u"hedgehog"},
};

void fill(WordListHistory& history) {
    WordList& list = history.current();
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    for (const auto& words : kWords)
        list.addEntry(words[0], words[1], u"");
}

void typeInto(QWidget* field, const QString& text) {
    QTest::keyClicks(field, text);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    RecordingSoundPlayer silence;
    ScopedOverride<SoundPlayer> quiet(silence);

    {
        QuizSettings settings = QuizSettings::defaults();
        settings.wordsToQuiz = 1;
        settings.requiz = 1;
        QuizSettingsSheetContext context;
        context.language1 = QStringLiteral("Svenska");
        context.language2 = QStringLiteral("Engelska");
        QuizSettingsSheet sheet(settings, context);
        sheet.show();
        const char* const pages[] = {"quiz-settings-general.png", "quiz-settings-words.png",
                                     "quiz-settings-errors.png"};
        for (int i = 0; i < 3; ++i) {
            sheet.setCurrentIndex(i);
            save(sheet, out, QString::fromLatin1(pages[i]));
        }
    }

    WordListHistory history;
    fill(history);
    AppSettings settings;
    settings.setDefaults();
    settings.quiz.order = 0;
    settings.quiz.showAnswer = false;
    Random::instance().seed(11);

    {
        QuizRun run(history, settings.quiz, 0, Random::instance());
        TableQuizDialog table(run, settings);
        table.show();
        auto* answer = table.findChild<QLineEdit*>(QStringLiteral("answer"));
        for (const char* word : {"cat", "dog", "hors"}) {
            typeInto(answer, QString::fromLatin1(word));
            QTest::keyClick(answer, Qt::Key_Return);
        }
        table.resize(table.width() + 60, table.height() + 80);
        save(table, out, QStringLiteral("quiz-table.png"));
        settings.quiz.showAnswer = true;
        table.correct();
        save(table, out, QStringLiteral("quiz-table-corrected.png"));
        settings.quiz.showAnswer = false;
        table.hide();
    }
    {
        QuizRun run(history, settings.quiz, 0, Random::instance());
        AlternativesQuizDialog alternatives(run, settings);
        alternatives.show();
        alternatives.choose(0);
        alternatives.choose(1);
        save(alternatives, out, QStringLiteral("quiz-alternatives.png"));
        alternatives.hide();
    }
    {
        QuizRun run(history, settings.quiz, 0, Random::instance());
        HangmanDialog hangman(run, settings);
        hangman.show();
        auto* letters = hangman.findChild<QLineEdit*>(QStringLiteral("1152"));
        for (const char* guess : {"cat", "x", "o", "hu"}) {
            typeInto(letters, QString::fromLatin1(guess));
            QTest::keyClick(letters, Qt::Key_Return);
        }
        save(hangman, out, QStringLiteral("quiz-hangman.png"));
        hangman.hide();
    }
    return 0;
}
