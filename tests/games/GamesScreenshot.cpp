// Saves pictures of the quiz windows and the quiz settings pages, for looking at
// their layout by eye, in the folder given as the argument (run under xvfb-run).
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>

#include "games/QuizSettingsSheet.h"
#include "settings/QuizSettings.h"

namespace {

void save(QWidget& widget, const QDir& out, const QString& name) {
    widget.grab().save(out.filePath(name));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    lexicor::QuizSettings settings = lexicor::QuizSettings::defaults();
    settings.wordsToQuiz = 1;
    settings.requiz = 1;
    lexicor::QuizSettingsSheetContext context;
    context.language1 = QStringLiteral("Svenska");
    context.language2 = QStringLiteral("Engelska");
    lexicor::QuizSettingsSheet sheet(settings, context);
    sheet.show();
    const char* const pages[] = {"quiz-settings-general.png", "quiz-settings-words.png",
                                 "quiz-settings-errors.png"};
    for (int i = 0; i < 3; ++i) {
        sheet.setCurrentIndex(i);
        QApplication::processEvents();
        save(sheet, out, QString::fromLatin1(pages[i]));
    }
    return 0;
}
