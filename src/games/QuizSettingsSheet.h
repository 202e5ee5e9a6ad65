#pragma once

#include <QString>

#include "games/PropertySheet.h"
#include "resources/ResourceIds.h"
#include "support/DialogFont.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lexicor {

class SpinEdit;
struct QuizSettings;

// The quiz settings command: the menu command and the sheet's texts.

// What the quiz settings sheet needs to know besides the settings themselves.
struct QuizSettingsSheetContext {
    // The language names of the open glossary, for the direction choice.
    QString language1;
    QString language2;
    // Sound files beside the program are stored by name. Empty: the folder of the
    // running program.
    QString applicationFolder;
    DialogFontSettings font;
};

// "Allmänt": passes, what happens after a quiz, learning, changes, order, direction.
class QuizGeneralPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kQuizGeneralPage;

    QuizGeneralPage(QuizSettings& settings, const QString& language1, const QString& language2,
                    QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override;
    void save() override;

private:
    QuizSettings& m_settings;
    SpinEdit* m_quizNumber;
    QCheckBox* m_showResult;
    QCheckBox* m_selectTested;
    QCheckBox* m_learning;
    QCheckBox* m_allowChanges;
    QComboBox* m_order;
    QRadioButton* m_direction[2];
};

// "Glosor i förhör": which words and how flagged words take part.
class QuizWordsPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kQuizWordsPage;

    explicit QuizWordsPage(QuizSettings& settings, QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override;
    void save() override;

private:
    void updateEnabling();

    QuizSettings& m_settings;
    QComboBox* m_wordsToQuiz;
    SpinEdit* m_numberOfWords;
    SpinEdit* m_partOfWords;
    QComboBox* m_includeFlagged;
    SpinEdit* m_probability;
    QList<QWidget*> m_numberGroup;
    QList<QWidget*> m_shareGroup;
    QList<QWidget*> m_probabilityGroup;
};

// "Felhantering": how answers are judged, what is shown and heard, and requizzing.
class QuizAnswersPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kQuizAnswersPage;

    QuizAnswersPage(QuizSettings& settings, const QString& applicationFolder,
                    QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override;
    void save() override;

    // The radios stand in the order none, at once, after the quiz; these are the
    // requiz values they stand for.
    static int requizOfRadio(int radio);
    static int radioOfRequiz(int requiz);

private:
    void updateEnabling();
    void browse(QLineEdit* edit, QCheckBox* check);

    QuizSettings& m_settings;
    QString m_applicationFolder;
    QComboBox* m_characterCheck;
    QCheckBox* m_ignoreCase;
    QCheckBox* m_showAnswer;
    QCheckBox* m_showAnswerIfOneCorrect;
    QCheckBox* m_playRight;
    QLineEdit* m_rightSoundFile;
    QCheckBox* m_playWrong;
    QLineEdit* m_wrongSoundFile;
    QCheckBox* m_speakRightAnswer;
    QButtonGroup* m_requiz;
    QCheckBox* m_requizMax;
    QWidget* m_requizMaxUnit;
    SpinEdit* m_requizNumber;
};

// The sheet of the three pages over `settings`, which changes only when it is closed
// with OK.
class QuizSettingsSheet : public PropertySheet {
    Q_OBJECT

public:
    QuizSettingsSheet(QuizSettings& settings, const QuizSettingsSheetContext& context,
                      QWidget* parent = nullptr);
};

// Runs the sheet modally; true when it was closed with OK and the settings written.
bool runQuizSettingsSheet(QuizSettings& settings, const QuizSettingsSheetContext& context,
                          QWidget* parent);

// The direction commands of the quiz menu ("%1 &till %2", "%2 t&ill %1"): sets
// showLanguage and returns true when `command` is one of them.
bool applyDirectionCommand(QuizSettings& settings, int command);
// Whether the direction command carries the radio mark.
bool isDirectionCommandChecked(const QuizSettings& settings, int command);

} // namespace lexicor
