#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "platform/Installable.h"
#include "resources/LanguageModule.h"
#include "resources/ResourceIds.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lexicor {

class AppSettings;

// The chooser of the user-interface language: the built-in language and every
// module beside the program. It speaks the language of the highlighted entry, and
// OK stores the choice ("languageFile", "plugInUse") for the next start.
class LanguageSelectDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = dialogs::kLanguageSelect;

    // programFolder ends with a slash; localeAbbreviation is what a first run
    // matches the modules' codes with (localeLanguageAbbreviation).
    LanguageSelectDialog(AppSettings& settings, bool firstRunMode, const QString& programFolder,
                         const QString& localeAbbreviation, QWidget* parent = nullptr);

    const std::vector<LanguageModule>& modules() const { return m_modules; }
    QListWidget* list() const { return m_list; }

    void accept() override;

private:
    void select(int row);

    AppSettings& m_settings;
    bool m_firstRunMode;
    std::vector<LanguageModule> m_modules;
    QString m_invalidText;
    QListWidget* m_list;
    QLabel* m_question;
    QLabel* m_info;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Runs the language chooser: on the first start and from the settings. Tests
// install their own in its place.
class LanguageChooser : public Installable<LanguageChooser> {
public:
    virtual ~LanguageChooser() = default;
    virtual void choose(AppSettings& settings, bool firstRunMode, QWidget* owner) = 0;

    // The dialog over the modules beside the program, first-run choice by the
    // user's locale.
    static LanguageChooser& standard();
};

// The folder the chooser and start-up look for modules in: the running program's,
// with a slash at the end.
QString programFolder();

} // namespace lexicor
