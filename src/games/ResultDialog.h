#pragma once

#include <memory>

#include <QDialog>

#include "quiz/QuizResults.h"
#include "resources/ResourceIds.h"
#include "support/DialogFont.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace lexicor {

class AppSettings;
class QuizRun;
class ResultModel;

// "Resultat": how each word of a quiz went and what the flag rules will do. After a
// quiz, OK applies the flag rules as one undo step; during a quiz the window hides
// the answers and changes nothing. The table can be copied and saved as text.
class ResultDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kResult;

    // recentFile: the most recently used glossary file, the first suggestion for Save.
    ResultDialog(QuizRun& run, AppSettings& settings, bool duringQuiz, QWidget* parent = nullptr,
                 QString recentFile = {});
    ~ResultDialog() override;

    bool duringQuiz() const { return m_duringQuiz; }
    FlagLimits limits() const;
    // The table as text, the summary last.
    QString resultText() const;
    // The number of flags OK changed.
    int changedFlags() const { return m_changedFlags; }

public Q_SLOTS:
    // After the quiz: applies the flag rules, then closes.
    void accept() override;
    void copyResult();
    // False when the user cancelled or the file could not be written.
    bool saveResult();
    void editFlagSettings();

private:
    void updateFlagSummary();
    DialogFontSettings dialogFont() const;

    QuizRun& m_run;
    AppSettings& m_settings;
    bool m_duringQuiz;
    QString m_recentFile;
    std::unique_ptr<QuizResultTable> m_table;
    ResultModel* m_model = nullptr;
    QTreeView* m_list = nullptr;
    QLabel* m_flagSummary = nullptr;
    int m_changedFlags = 0;
};

} // namespace lexicor
