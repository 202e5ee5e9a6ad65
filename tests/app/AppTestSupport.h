#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/LanguageSelectDialog.h"
#include "doubles/ScriptedPrompter.h"
#include "platform/Installable.h"
#include "platform/QtText.h"
#include "platform/Shell.h"
#include "resources/Resources.h"
#include "settings/RegistryStore.h"

namespace lexicor::test {

inline QString glossaryFixture(const QString& name) {
    return QStringLiteral(LEXICOR_TEST_DATA "/glossaries/") + name;
}

inline QString appFixture(const QString& name) {
    return QStringLiteral(LEXICOR_TEST_DATA "/app/") + name;
}

inline std::u16string u16(const QString& s) {
    return s.toStdU16String();
}

inline QString q(std::u16string_view s) {
    return toQString(s);
}

// Records every time the language chooser would open, and chooses nothing.
struct RecordingLanguageChooser final : LanguageChooser {
    void choose(AppSettings&, bool firstRunMode, QWidget*) override {
        choices.push_back(firstRunMode);
    }
    std::vector<bool> choices;
};

// A private settings store in a folder of its own, with a scripted prompter and a
// recording shell installed, so a test neither asks the user nor touches a real
// profile or mail program.
struct AppTestEnvironment {
    AppTestEnvironment() {
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_STATE_HOME", folder.filePath(QStringLiteral("state")).toUtf8());
        store =
            std::make_unique<RegistryStore>(u16(folder.filePath(QStringLiteral("settings.conf"))));
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // A fresh store over the same file, as the next start of the program reads it.
    std::unique_ptr<RegistryStore> reopenedStore() {
        return std::make_unique<RegistryStore>(
            u16(folder.filePath(QStringLiteral("settings.conf"))));
    }

    QTemporaryDir folder;
    std::unique_ptr<RegistryStore> store;
    ScriptedPrompter prompter;
    ScopedOverride<Prompter> prompterOverride{prompter};
    RecordingShell shell;
    ScopedOverride<Shell> shellOverride{shell};
    RecordingLanguageChooser languageChooser;
    ScopedOverride<LanguageChooser> languageChooserOverride{languageChooser};
};

} // namespace lexicor::test

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/MainWindow.h"
#include "settings/AppSettings.h"

namespace lexicor::test {

// Settings as a program that has run before left them, so start-up asks nothing.
inline void storeSettingsOfAnEarlierRun(RegistryStore& store,
                                        const std::function<void(AppSettings&)>& change = {}) {
    AppSettings settings(store);
    settings.setDefaults();
    if (change)
        change(settings);
    settings.save();
}

// A test that starts and ends the whole program, as the user does, over the settings
// stored so far in its private environment.
class RunningAppTest : public ::testing::Test {
protected:
    MainWindow& start(const QStringList& arguments = {}) {
        m_app = std::make_unique<Application>(*env.store);
        EXPECT_TRUE(m_app->start(arguments));
        return *m_app->mainWindow();
    }

    // Closes the window as the user does and ends the program.
    void quit() {
        m_app->mainWindow()->close();
        m_app->shutDown();
        m_app.reset();
    }

    // A copy of a glossary fixture in the test's own folder.
    QString copyOf(const QString& fixture, const QString& name) {
        const QString path = env.path(name);
        QFile::copy(glossaryFixture(fixture), path);
        return path;
    }

    AppTestEnvironment env;
    std::unique_ptr<Application> m_app;
};

} // namespace lexicor::test
