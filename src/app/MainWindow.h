#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "app/FileNamePrompt.h"
#include "editor/ViewHost.h"
#include "resources/ResourceIds.h"
#include "settings/ProfileData.h"

class QLabel;
class QMenu;
class QToolBar;

namespace lexicor {

class AppSettings;
struct DialogFontSettings;
class CommandTable;
class GlossaryDocument;
class WordListView;
class FindWindow;
class RecentFileList;
class Resources;

// The main window: the frame around the word list view with the menu bar, the
// toolbar and the status bar. It holds the document and the commands, restores
// and saves its placement ("Winpos") and toolbar layout ("Toolbar"), and opens a
// single dropped file.
class MainWindow : public QMainWindow, public ViewHost {
    Q_OBJECT

public:
    // The control id of the main toolbar.

    MainWindow(AppSettings& settings, RecentFileList& recentFiles, ProfileData& profile,
               const Resources& resources, QWidget* parent = nullptr);
    ~MainWindow() override;

    CommandTable& commands() { return *m_commands; }
    GlossaryDocument& document() { return *m_doc; }
    WordListView& view() { return *m_view; }
    FindWindow& findWindow() { return *m_find; }

    // New: asks to save a changed glossary first; false when the user cancelled.
    bool fileNew();
    // Asks for a file and opens it.
    void fileOpen();
    // Opens a file (after asking to save a changed glossary); false when nothing
    // was opened.
    bool openDocumentFile(const QString& path);
    // Opens a recovery copy as the unsaved glossary of `source`; false when it could
    // not be read.
    bool restoreRecoveryCopy(const QString& copy, const QString& source);
    // Ends an open cell edit with its text, before a command uses the glossary.
    void endCellEdit();

    // Shows the window with the placement saved under "Winpos": the size and
    // position (with a corner kept on the screen) and the maximised state.
    void showWithSavedPlacement();
    // Writes the placement and the toolbar layout into the profile.
    void savePlacement();
    // Writes the settings, the recent files and the placement to the settings file
    // now, so a crash later in the run keeps them.
    void storeSettings();

    // The message pane of the status bar.
    QString statusText() const;
    // The lock-key panes: CAP, NUM, SCRL or empty.
    QString lockPaneText(int pane) const;
    QToolBar& mainToolBar() const { return *m_toolBar; }

    // ViewHost.
    void updateTitleMark() override;
    void setStatusText(const QString& text) override;
    void openDocumentProperties(int focusField) override;
    void showRowContextMenu(const QPoint& globalPos) override;
    bool isSpecialCharactersWindow(const QWidget* widget) const override;
    void runWhileBusy(const std::function<void()>& work) override;

    // Who opens the document properties with the focus on field 0 (language 1) to 3
    // (comments): the menu command, the view's labels and every New after start-up
    // ask it. Until one is set the command is greyed.
    void setDocumentPropertiesHandler(QObject* owner, std::function<void(int focusField)> open);

    // The row context menu as it would be shown, for tests.
    QMenu* rowContextMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showTitle(const QString& title);
    void createCommands();
    void createToolBar();
    void createStatusBar();
    void updateLockPanes();
    void updateRecentFileItem(class CommandUpdate& update) const;
    void runQuizCommand(int id);
    DialogFontSettings dialogFont() const;

    AppSettings& m_settings;
    RecentFileList& m_recentFiles;
    ProfileData& m_profile;
    const Resources& m_resources;
    FileNamePrompt m_fileNamePrompt;
    CommandTable* m_commands;
    GlossaryDocument* m_doc;
    WordListView* m_view = nullptr;
    FindWindow* m_find = nullptr; // a child of the view
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    QLabel* m_lockPanes[3] = {};
    QMenu* m_rowMenu = nullptr;
    std::vector<std::pair<const QObject*, std::function<void(int)>>> m_documentProperties;
};

} // namespace lexicor
