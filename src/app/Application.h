#pragma once

#include <memory>
#include <optional>

#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "app/RecentFileList.h"
#include "editor/CharacterPaletteWindow.h"
#include "settings/AppSettings.h"
#include "settings/ProfileData.h"

class QKeyEvent;
class QWidget;

namespace lexicor {

class MainWindow;
class QuitSignals;
class RecoveryCopy;
class RegistryStore;

// The application object: start-up in its fixed order, the keys that work in every
// window of the program, and shut-down with the settings written back.
class Application : public QObject {
    Q_OBJECT

public:
    // Settings, the recent files and the window placement live in `store`.
    explicit Application(RegistryStore& store);
    ~Application() override;

    // Starts the program with its command-line arguments (without the program name):
    // the main window is shown and the file named there, or the one open at the last
    // exit, is opened. False when the main window could not be created.
    bool start(const QStringList& arguments);
    // Closes what belongs to the application and writes the settings; the main
    // window goes first, so the document has recorded whether a file was open. The
    // recovery copy is removed, unless a signal ended the program.
    void shutDown();

    // SIGTERM, SIGHUP or SIGINT: the program ends as a normal quit would, without
    // questions; unsaved changes stay in the recovery copy.
    void quitForSignal();
    // The session is ending: with `interactive` the user is asked to save as at
    // close, otherwise the recovery copy is written. False when the user cancelled.
    bool commitSessionData(bool interactive);
    RecoveryCopy* recoveryCopy() { return m_recovery.get(); }

    // The file start-up opens after the window is shown: the command line's, or
    // with "autoOpen" the most recent file when one was open at the last exit and it
    // still exists. Empty for none.
    QString fileToOpen(const QStringList& arguments);

    AppSettings& settings() { return m_settings; }
    RecentFileList& recentFiles() { return m_recentFiles; }
    MainWindow* mainWindow() { return m_frame.get(); }
    const QString& moduleVersionTag() const { return m_moduleVersionTag; }
    const std::optional<QFont>& uiFont() const { return m_uiFont; }

    // The special characters window. F9: opens it, closes it when it is in front,
    // otherwise brings it there.
    void toggleSpecialCharacters();
    // The menu command: opens the window or brings it to the front.
    void showSpecialCharacters();
    // Stores its state in the settings and closes it.
    void closeSpecialCharacters();
    CharacterPaletteWindow* specialCharacters() const { return m_specialCharacters; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl+digit: types the user's own special string of that number into the
    // focused field. The key is taken even when there is no such string.
    bool typeOwnString(int digit, bool upperCase);
    bool handleGlobalKey(const QKeyEvent& key);
    // The field a special character goes to: the last one outside that window.
    void followFocus(QWidget* now);
    // A docked window follows the window that is activated or moved.
    void followWindow(QObject* watched, QEvent::Type type);
    // Makes the chosen language module the source of every text; one that cannot be
    // used leaves the built-in texts, with a message.
    void loadChosenLanguageModule();
    // Tells once, with its new name, that a bad settings file was kept aside.
    void reportSetAsideSettings();
    // Offers the copy a program that did not end normally left; true when it was
    // restored.
    bool offerRecoveryCopy();
    void watchForQuitRequests();

    RegistryStore& m_store;
    AppSettings m_settings;
    ProfileData m_profile;
    RecentFileList m_recentFiles;
    QString m_moduleVersionTag;
    std::optional<QFont> m_uiFont;
    std::unique_ptr<MainWindow> m_frame;
    std::unique_ptr<RecoveryCopy> m_recovery;
    std::unique_ptr<QuitSignals> m_quitSignals;
    bool m_quittingForSignal = false;
    QPointer<CharacterPaletteWindow> m_specialCharacters;
    QPointer<QWidget> m_lastFocus;
    bool m_filtering = false;
};

} // namespace lexicor
