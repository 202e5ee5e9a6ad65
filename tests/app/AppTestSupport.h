#pragma once

#include <functional>
#include <memory>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "platform/Installable.h"
#include "platform/ScriptedPrompter.h"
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

inline QString q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

// A private settings store in a folder of its own, with a scripted prompter and a
// recording shell installed, so a test neither asks the user nor touches a real
// profile or mail program.
struct AppTestEnvironment {
    AppTestEnvironment() {
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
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
};

} // namespace lexicor::test

#include "app/CLexicorApp.h"
#include "app/CMainFrame.h"
#include "settings/AppSettings.h"

namespace lexicor::test {

// Settings as a program that has run before left them, so start-up asks nothing.
inline void storeSettingsOfAnEarlierRun(RegistryStore& store,
                                        const std::function<void(AppSettings&)>& change = {}) {
    AppSettings settings(store);
    settings.SetDefaults();
    if (change)
        change(settings);
    settings.Save();
}

} // namespace lexicor::test
