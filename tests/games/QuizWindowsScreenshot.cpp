// Saves pictures of the standard quiz in mid-quiz, the self-test with its answer
// shown and the result dialog, for looking at their layout by eye, in the folder
// given as the argument (run under xvfb-run).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "games/ResultDialog.h"
#include "games/SelfTestDialog.h"
#include "games/StandardQuizDialog.h"
#include "model/Random.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "platform/Sound.h"
#include "quiz/QuizRun.h"
#include "settings/AppSettings.h"

namespace {

using namespace lexicor;

// Answers every box with OK, so the quiz's feedback does not wait.
class QuietPrompter final : public Prompter {
public:
    MessageAnswer message(const MessageRequest&) override { return MessageAnswer::Ok; }
    FileAnswer chooseFiles(const FileRequest&) override { return {}; }
    std::optional<QString> chooseFolder(const FolderRequest&) override { return {}; }
    std::optional<QFont> chooseFont(const FontRequest&) override { return {}; }
    std::optional<QColor> chooseColor(const ColorRequest&) override { return {}; }
};

void save(QWidget& widget, const QDir& out, const char* name) {
    QApplication::processEvents();
    widget.grab().save(out.filePath(QString::fromLatin1(name)));
}

void fill(WordListHistory& history) {
    WordList& list = history.current();
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    const char16_t* const words[][2] = {
        {u"hund", u"dog"},         {u"katt", u"cat"},   {u"springa [oregelbundet]", u"run"},
        {u"häst", u"horse"},       {u"fågel", u"bird"}, {u"glass", u"ice cream"},
        {u"hus", u"house * home"}, {u"äpple", u"apple"}};
    for (const auto& w : words) {
        list.addEntry(w[0], w[1], u"");
    }
    list.setSaved(true);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QuietPrompter prompter;
    ScopedOverride<Prompter> prompterOverride(prompter);
    RecordingSoundPlayer sounds;
    ScopedOverride<SoundPlayer> soundOverride(sounds);

    WordListHistory history;
    fill(history);
    AppSettings settings;
    settings.quiz = QuizSettings::defaults();
    settings.quiz.order = 0;
    settings.quiz.requiz = 1;
    Random random(5);

    QuizRun run(history, settings.quiz, QuizRun::requizLimitOf(settings.quiz), random);
    {
        StandardQuizDialog quiz(run, settings);
        quiz.show();
        auto* answer = quiz.findChild<QLineEdit*>(QStringLiteral("answer"));
        for (const char* typed : {"dog", "cat", "walk"}) {
            answer->setText(QString::fromLatin1(typed));
            quiz.answer();
        }
        answer->setText(QStringLiteral("hor"));
        save(quiz, out, "standard-quiz.png");
        answer->setText(QStringLiteral("horse"));
        quiz.answer();
        quiz.hide();
    }
    {
        ResultDialog result(run, settings, false);
        result.show();
        save(result, out, "result-dialog.png");
        result.hide();
    }

    QuizRun selfRun(history, settings.quiz, 0, random);
    SelfTestDialog selfTest(selfRun, settings);
    selfTest.show();
    selfTest.skip();
    selfTest.showAnswer();
    save(selfTest, out, "self-test.png");
    return 0;
}
