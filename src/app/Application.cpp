#include "app/Application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QSessionManager>

#include "app/CommandTable.h"
#include "app/FirstPaintReport.h"
#include "app/GlossaryDocument.h"
#include "app/LanguageSelectDialog.h"
#include "app/MainWindow.h"
#include "app/QuitSignals.h"
#include "app/RecoveryCopy.h"
#include "editor/CharacterPaletteWindow.h"
#include "model/Random.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "platform/QtTranslations.h"
#include "platform/TypedText.h"
#include "resources/LanguageModule.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/RegistryStore.h"
#include "support/WindowTexts.h"

namespace lexicor {

namespace {

// The X11 key codes of the digit row, 1 to 9 and 0: with Shift held the key event
// names the shifted symbol ("!" for 1), so the digit is read from the key's position.
constexpr quint32 kFirstDigitRowCode = 10;
constexpr quint32 kLastDigitRowCode = 19;

int digitOf(const QKeyEvent& key) {
    if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9)
        return key.key() - Qt::Key_0;
    const quint32 code = key.nativeScanCode();
    if ((key.modifiers() & Qt::ShiftModifier) && code >= kFirstDigitRowCode &&
        code <= kLastDigitRowCode)
        return int((code - kFirstDigitRowCode + 1) % 10);
    return -1;
}

} // namespace

Application::Application(RegistryStore& store)
    : m_store(store), m_settings(store), m_profile(store), m_recentFiles(m_profile) {}

Application::~Application() {
    if (m_filtering)
        qApp->removeEventFilter(this);
    delete m_specialCharacters;
}

bool Application::start(const QStringList& arguments) {
    // 1. One random source for every shuffle and quiz, seeded from the system's entropy.
    Random::instance().seedMixed(Random::entropySeed());

    // 2. The version tag a language module must carry. Graphics always come from the
    //    program itself, so no resource handle needs keeping for them.
    m_moduleVersionTag = stringText(strings::kVersionTag);
    Prompter::setDefaultCaption(stringText(strings::kApplicationName));
    installQtTranslations(QLocale(QLocale::Swedish, QLocale::Sweden));

    // 3. The settings; a first run is one without "autoOpen" stored.
    m_settings.load();

    // 4. The user-interface font.
    if (m_settings.misc.useOtherFont && !m_settings.misc.fontName.empty()) {
        QFont font(toQString(m_settings.misc.fontName));
        font.setPointSize(m_settings.misc.fontSize > 0 ? m_settings.misc.fontSize : 11);
        m_uiFont = font;
    }

    // 5. A first run lets the user choose the language, 6. and the chosen module
    //    becomes the source of every text before any window exists.
    if (m_settings.firstRun)
        LanguageChooser::current().choose(m_settings, true, nullptr);
    loadChosenLanguageModule();
    reportSetAsideSettings();

    // 7. The recent-file list (four files) in the same store as the settings.
    m_recentFiles.load();

    // 8. The main window with its document and view.
    m_frame =
        std::make_unique<MainWindow>(m_settings, m_recentFiles, m_profile, currentResources());
    if (!m_frame)
        return false;

    reportFirstPaintIfAsked(*m_frame);

    // 9. What to open once the window is up.
    const QString file = fileToOpen(arguments);

    // 10. Always a new empty glossary, in a window that is shown. Showing is asked
    //     for first: nothing is drawn before the event loop runs, so the window
    //     appears with the new glossary in it, and a question the view asks on its
    //     first set-up (the offer of the help on a first run) stands over it.
    m_frame->showWithSavedPlacement();
    m_frame->fileNew();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // 11. Changes a program that did not end normally left come back first, in
    //     place of the file to open; otherwise the file opens with the window visible.
    const bool restored = offerRecoveryCopy();
    if (!restored && !file.isEmpty())
        m_frame->openDocumentFile(file);
    m_recovery = std::make_unique<RecoveryCopy>(m_frame->document());
    connect(&m_frame->document(), &GlossaryDocument::glossaryChanged, m_recovery.get(),
            &RecoveryCopy::documentChanged);
    if (restored)
        m_recovery->documentChanged();
    watchForQuitRequests();

    // 12. The frame accepts dropped files; the keys below work in every window.
    qApp->installEventFilter(this);
    m_filtering = true;
    m_frame->commands().setHandler(cmd::kSpecialCharacters, this,
                                   [this] { showSpecialCharacters(); });
    m_lastFocus = QApplication::focusWidget();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
    // The speech service is reached on first use: its set-up costs seconds of work
    // that a session without reading aloud should not pay.
    return true;
}

bool Application::offerRecoveryCopy() {
    const std::unique_ptr<OrphanCopy> orphan = OrphanCopy::find(RecoveryCopy::folder());
    if (!orphan)
        return false;
    const QString name = orphan->sourcePath().isEmpty()
                             ? stringText(strings::kUntitled)
                             : QDir::toNativeSeparators(orphan->sourcePath());
    const QString question =
        stringText(strings::kRecoveryQuestion).replace(QLatin1String("%s"), name);
    if (ask(m_frame.get(), question, MessageButtons::YesNo, MessageIcon::Question) !=
        MessageAnswer::Yes) {
        orphan->remove();
        return false;
    }
    // A copy that cannot be read stays, so nothing in it is lost.
    if (!m_frame->restoreRecoveryCopy(orphan->copyPath(), orphan->sourcePath()))
        return false;
    orphan->remove();
    return true;
}

void Application::watchForQuitRequests() {
    m_quitSignals = std::make_unique<QuitSignals>();
    connect(m_quitSignals.get(), &QuitSignals::received, this, [this] { quitForSignal(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool interactive = manager.allowsInteraction();
        if (!commitSessionData(interactive))
            manager.cancel();
        if (interactive)
            manager.release();
    });
}

void Application::quitForSignal() {
    if (m_quittingForSignal)
        return;
    m_quittingForSignal = true;
    if (m_recovery)
        m_recovery->writeNow();
    // exit(), not quit(): quit() would send close events, and the close asks to save.
    // The settings are written by shutDown() once the event loop has ended.
    QCoreApplication::exit(0);
}

bool Application::commitSessionData(bool interactive) {
    m_frame->storeSettings();
    if (!interactive) {
        if (m_recovery)
            m_recovery->writeNow();
        return true;
    }
    m_frame->endCellEdit();
    if (!m_frame->document().askToSaveChanges())
        return false;
    // Saved, or the user chose not to: the copy is not wanted, until the next change.
    if (m_recovery)
        m_recovery->remove();
    return true;
}

void Application::loadChosenLanguageModule() {
    const std::u16string& file = m_settings.misc.languageFile;
    if (!m_settings.misc.plugInUse || file.empty())
        return;
    // Stored relative to the program's folder, so the choice survives a move.
    const std::u16string path =
        QDir::isAbsolutePath(toQString(file)) ? file : toU16(programFolder()) + file;
    if (loadLanguageModule(path) != moduleUsable) {
        // The built-in texts stay, whole; the choice stays stored for a repaired module.
        showMessage(
            nullptr,
            stringText(strings::kModuleFailed).replace(QLatin1String("%s"), toQString(path)),
            MessageIcon::Warning);
        return;
    }
    if (m_settings.firstRun)
        m_settings.setDefaults();
    // The module's name of the program heads its messages. Not as the display name:
    // Qt would append that to every dialog's own title, as it does for no Swedish one.
    Prompter::setDefaultCaption(stringText(strings::kApplicationName));
    installQtTranslations(QLocale(stringText(strings::kLanguageCode).left(2)));
}

void Application::reportSetAsideSettings() {
    // Said at the start that set the file aside; the next save writes a good one.
    if (m_store.setAsidePath().empty())
        return;
    const bool whole = m_store.fileState() == RegistryStore::FileState::setAside;
    const QString text =
        stringText(whole ? strings::kSettingsSetAside : strings::kSettingsPartlyRead);
    showMessage(nullptr,
                QString(text).replace(QLatin1String("%s"), toQString(m_store.setAsidePath())),
                MessageIcon::Warning);
}

QString Application::fileToOpen(const QStringList& arguments) {
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')))
            continue;
        return argument;
    }
    QString recent = m_recentFiles.first();
    if (m_settings.misc.autoOpen && m_settings.misc.openOnClosing && !recent.isEmpty() &&
        QFileInfo::exists(recent))
        return recent;
    return {};
}

void Application::shutDown() {
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    m_quitSignals.reset();
    // After a normal close the changes were saved or dropped by the user.
    if (m_recovery && !m_quittingForSignal)
        m_recovery->remove();
    m_recovery.reset();
    closeSpecialCharacters();
    // The language module is unloaded here once modules exist.
    m_uiFont.reset();
    // The document stores "openOnClosing" as it goes.
    m_frame.reset();
    m_recentFiles.save();
    releaseLanguageModule();
    m_settings.save();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate || type == QEvent::Move) {
        followWindow(watched, type);
        return QObject::eventFilter(watched, event);
    }
    if (type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    // A key goes to the focused widget, or to the active window when nothing in it
    // has the focus.
    QWidget* focus = QApplication::focusWidget();
    if (watched != focus && !(focus == nullptr && watched == QApplication::activeWindow()))
        return QObject::eventFilter(watched, event);
    if (handleGlobalKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QObject::eventFilter(watched, event);
}

bool Application::handleGlobalKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (key.key() == Qt::Key_F9 && !ctrl && !alt) {
        toggleSpecialCharacters();
        return true;
    }
    if (ctrl && !alt) {
        const int digit = digitOf(key);
        if (digit >= 0)
            return typeOwnString(digit, modifiers & Qt::ShiftModifier);
    }
    return false;
}

void Application::followFocus(QWidget* now) {
    if (!now || CharacterPaletteWindow::contains(now))
        return;
    m_lastFocus = now;
    if (m_specialCharacters)
        m_specialCharacters->setTarget(now);
}

void Application::followWindow(QObject* watched, QEvent::Type type) {
    if (!m_specialCharacters || !watched->isWidgetType())
        return;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || CharacterPaletteWindow::contains(window) ||
        (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
        return;
    // Moving only counts for the window in use, not for one placed in the background.
    if (type == QEvent::Move && window != QApplication::activeWindow())
        return;
    m_specialCharacters->dockTo(window);
}

void Application::toggleSpecialCharacters() {
    if (m_specialCharacters && QApplication::activeWindow() == m_specialCharacters)
        closeSpecialCharacters();
    else
        showSpecialCharacters();
}

void Application::showSpecialCharacters() {
    if (m_specialCharacters) {
        m_specialCharacters->show();
        m_specialCharacters->raise();
        m_specialCharacters->activateWindow();
        return;
    }
    QWidget* dockOwner = QApplication::activeWindow();
    m_specialCharacters = new CharacterPaletteWindow(m_settings.easyKey, currentResources());
    m_specialCharacters->setTarget(m_lastFocus);
    if (m_uiFont && !m_settings.misc.useOtherFontQuizOnly)
        m_specialCharacters->setFont(*m_uiFont);
    connect(
        m_specialCharacters, &CharacterPaletteWindow::closeRequested, this,
        [this] { closeSpecialCharacters(); }, Qt::QueuedConnection);
    m_specialCharacters->showFirst(dockOwner);
}

void Application::closeSpecialCharacters() {
    // The window stores its rectangle, row and set as it goes.
    delete m_specialCharacters;
}

bool Application::typeOwnString(int digit, bool upperCase) {
    const std::size_t index = digit == 0 ? 9 : std::size_t(digit - 1);
    const std::vector<std::u16string>& keys = m_settings.easyKey.keys;
    if (index < keys.size()) {
        const QString text = toQString(keys[index]);
        typeText(QApplication::focusWidget(), upperCase ? text.toUpper() : text);
    }
    return true;
}

} // namespace lexicor
