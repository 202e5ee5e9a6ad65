#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "games/PropertySheet.h"
#include "resources/ResourceIds.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lexicor {

class AppSettings;
class SpinEdit;

// What the settings sheet needs besides the settings: the program to associate
// glossary files with, the language chooser "Ändra språk..." opens and the open
// glossary's language names, whose voices can be chosen.
struct SettingsSheetContext {
    QString programPath;
    std::function<void(QWidget* owner)> chooseLanguage;
    QStringList languageNames;
};

// "Allmänt": editing, saving and duplicate rules, the file association and the reset.
class GeneralSettingsPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kSettingsGeneralPage;

    GeneralSettingsPage(AppSettings& settings, QString programPath, QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override;
    void save() override;

    void associate();
    void reset();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateEnabling();
    void checkFontFits();

    AppSettings& m_settings;
    QString m_programPath;
    QCheckBox* m_autoOpen;
    QCheckBox* m_lang1First;
    QCheckBox* m_newWordFlag;
    QCheckBox* m_sortNewWords;
    QCheckBox* m_quickEdit;
    QCheckBox* m_unicode;
    SpinEdit* m_undoSize;
    QComboBox* m_dock;
    QCheckBox* m_synonymWarning;
    QCheckBox* m_duplicateWarning;
    QCheckBox* m_duplicateCheck;
    SpinEdit* m_duplicateMax;
    QList<QWidget*> m_duplicateMaxGroup;
};

// "Avancerat": the suggested file name and comments, the language and the dialog font.
class AdvancedSettingsPage : public SheetPage {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kSettingsAdvancedPage;

    AdvancedSettingsPage(AppSettings& settings, std::function<void(QWidget*)> chooseLanguage,
                         QWidget* parent = nullptr);

    void load() override;
    std::optional<PageProblem> check() const override { return std::nullopt; }
    void save() override;

    void chooseFont();

private:
    void updateFontLabel();

    AppSettings& m_settings;
    std::function<void(QWidget*)> m_chooseLanguage;
    QLineEdit* m_fileName;
    QLineEdit* m_comments;
    QCheckBox* m_useOtherFont;
    QCheckBox* m_quizOnly;
    QLabel* m_fontLabel;
    QString m_fontTemplate;
    QString m_fontName;
    int m_fontSize = 0;
};

// Runs the settings sheet modally over `settings`; true when closed with OK.
bool runSettingsSheet(AppSettings& settings, const SettingsSheetContext& context, QWidget* parent);

} // namespace lexicor
