#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/AppIcons.h"
#include "app/ClipboardCommandWiring.h"
#include "app/CommandTable.h"
#include "app/DocumentProperties.h"
#include "app/EditorCommandWiring.h"
#include "app/GlossaryDocument.h"
#include "app/LanguageSelectDialog.h"
#include "app/MenuLayout.h"
#include "app/RecentFileList.h"
#include "app/ScreenFit.h"
#include "app/SettingsSheet.h"
#include "app/ToolCommandWiring.h"
#include "editor/CharacterPaletteWindow.h"
#include "editor/DuplicateCommands.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "games/QuizDialogFactory.h"
#include "games/QuizSettingsSheet.h"
#include "games/RunQuiz.h"
#include "platform/LockKeys.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/AboutBox.h"
#include "support/HelpPage.h"
#include "support/IconSource.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"
#include "version/Version.h"

namespace lexicor {

namespace {

constexpr int kIndicatorText[3] = {strings::kCapsLockIndicator, strings::kNumLockIndicator,
                                   strings::kScrollLockIndicator};

// Show commands of a stored placement.
constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;

// Commands that read or write the glossary as a whole. A cell edit still open when
// one runs would be left out of it (saved without the new word, say), so it ends
// with its text first. Copy, Cut and Paste are not here: with the cell editor
// focused they work on the editor's own text.
bool usesTheWholeGlossary(int id) {
    using namespace cmd;
    const auto in = [id](int first, int count) { return id >= first && id < first + count; };
    switch (id) {
    case kFileNew:
    case kFileOpen:
    case kFileSave:
    case kFileSaveAs:
    case kFileSendMail:
    case kAppExit:
    case kDocumentProperties:
    case kEditFind:
    case kFindNext:
    case kShuffle:
    case kFindDuplicates:
    case kMergeSelected:
    case kMergeAllDuplicates:
    case kImport:
    case kSearchGlossaryFile:
    case kCreateTable:
        return true;
    default:
        return in(kRecentFile1, ProfileData::kRecentFileCount) || in(kCopyField1, 3) ||
               in(kSortField1, 3) || in(kQuizFirst, kQuizLast - kQuizFirst + 1);
    }
}

// The local files of a drop, or nothing when it holds something else too.
QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

MainWindow::MainWindow(AppSettings& settings, RecentFileList& recentFiles, ProfileData& profile,
                       const Resources& resources, QWidget* parent)
    : QMainWindow(parent), m_settings(settings), m_recentFiles(recentFiles), m_profile(profile),
      m_resources(resources), m_fileNamePrompt(recentFiles),
      m_commands(new CommandTable(resources, menus::kMain, this)),
      m_doc(new GlossaryDocument(settings, recentFiles, m_fileNamePrompt, this)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(applicationIcon());
    m_doc->setOwnerWindow(this);

    m_view = new WordListView(m_doc->history(), settings, resources, *this, this);
    setCentralWidget(m_view);
    m_find = new FindWindow(*m_view, m_doc->history(), settings, resources);
    connect(m_doc, &GlossaryDocument::titleChanged, this, &MainWindow::showTitle);
    connect(m_doc, &GlossaryDocument::contentsCleared, m_view, &WordListView::clearRows);
    connect(m_doc, &GlossaryDocument::viewsUpdateRequested, m_view,
            &WordListView::documentRefreshed);
    showTitle(m_doc->windowTitle());
    connect(&m_recentFiles, &RecentFileList::added, this, &MainWindow::storeSettings);

    m_commands->setLanguageNameSource([this](int language) {
        return toQString(m_doc->history().current().languageName(language));
    });
    createCommands();
    m_commands->setBeforeRun([this](int id) {
        if (usesTheWholeGlossary(id))
            endCellEdit();
    });
    buildMenuBar(*menuBar(), *m_commands, resources);
    createToolBar();
    createStatusBar();
    connect(m_commands, &CommandTable::idle, this, &MainWindow::updateLockPanes);
    m_commands->startIdleUpdates();

    if (const auto state = m_profile.toolbarState())
        restoreState(
            QByteArray(reinterpret_cast<const char*>(state->data()), qsizetype(state->size())));
    setAcceptDrops(true);
    // Files dropped anywhere in the window open as a document, also over the edit
    // fields, which would otherwise take the file's address as text.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    m_commands->stopIdleUpdates();
    // The view's handlers go while the table is there; then the table goes before
    // QWidget announces this frame's destruction, which would make it ask the
    // half-destroyed frame for its commands' states.
    delete m_view;
    m_view = nullptr;
    delete m_commands;
    m_commands = nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) &&
        watched != this && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (!droppedFiles(drag->mimeData()).isEmpty()) {
            if (type == QEvent::Drop)
                dropEvent(drag);
            else
                drag->acceptProposedAction();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showTitle(const QString& title) {
    // Qt reads "[*]" as the place of its own modified mark; a file name may hold it.
    QString shown = title;
    shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(shown);
}

DialogFontSettings MainWindow::dialogFont() const {
    return {m_settings.misc.useOtherFont, m_settings.misc.useOtherFontQuizOnly,
            toQString(m_settings.misc.fontName), m_settings.misc.fontSize};
}

void MainWindow::createCommands() {
    using namespace cmd;
    CommandTable& c = *m_commands;
    c.setHandler(kFileNew, this, [this] { fileNew(); });
    c.setHandler(kFileOpen, this, [this] { fileOpen(); });
    c.setHandler(kFileSave, this, [this] { m_doc->saveOrAsk(); });
    c.setHandler(kFileSaveAs, this, [this] { m_doc->save(QString(), true); });
    c.setHandler(kFileSendMail, this, [this] { m_doc->sendMail(); });
    c.setRangeHandler(
        kRecentFile1, kRecentFile1 + ProfileData::kRecentFileCount - 1, this,
        [this](int id) {
            const int index = id - kRecentFile1;
            if (index < m_recentFiles.files().size())
                openDocumentFile(m_recentFiles.files()[index]);
        },
        [this](CommandUpdate& u) { updateRecentFileItem(u); });
    c.setHandler(kAppExit, this, [this] { close(); });
    c.setHandler(
        kViewToolBar, this, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); },
        [this](CommandUpdate& u) { u.setCheck(m_toolBar && m_toolBar->isVisible()); });
    c.setHandler(
        kViewStatusBar, this, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](CommandUpdate& u) { u.setCheck(statusBar()->isVisible()); });
    c.setHandler(kAppAbout, this, [this] {
        AboutBox about(m_resources, QString::fromLatin1(kVersion), this);
        about.exec();
    });
    c.setHandler(kHelp, this, [this] {
        openHelpPage(this, stringText(strings::kHelpFile, m_resources),
                     stringText(strings::kHelpFailed, m_resources));
    });
    wireClipboardCommands(c, *m_view, m_doc->history(), m_settings.editor, m_resources);

    c.setHandler(kEditFind, this, [this] { m_find->openFind(); });
    c.setHandler(kFindNext, this, [this] { m_find->findNextMatch(); });

    // The quizzes: a kind without its window yet stays greyed.
    c.setRangeHandler(
        kQuizFirst, kQuizLast, this, [this](int id) { runQuizCommand(id); },
        [this](CommandUpdate& u) {
            u.enable(canRunQuiz(static_cast<QuizKind>(u.id() - kQuizFirst),
                                m_doc->history().current().count()));
        });
    c.setRangeHandler(
        kDirection1To2, kDirection2To1, this,
        [this](int id) { applyDirectionCommand(m_settings.quiz, id); },
        [this](CommandUpdate& u) {
            u.setRadio(isDirectionCommandChecked(m_settings.quiz, u.id()));
        });
    c.setHandler(kQuizSettings, this, [this] {
        if (runQuizSettingsSheet(m_settings.quiz,
                                 {toQString(m_doc->history().current().languageName(0)),
                                  toQString(m_doc->history().current().languageName(1)), QString(),
                                  dialogFont()},
                                 this))
            storeSettings();
    });
    c.setHandler(kSettings, this, [this] {
        const int undoSize = m_settings.editor.undoSize;
        if (runSettingsSheet(m_settings,
                             {QCoreApplication::applicationFilePath(),
                              [this](QWidget* owner) {
                                  LanguageChooser::current().choose(m_settings, false, owner);
                              },
                              {toQString(m_doc->history().current().languageName(0)),
                               toQString(m_doc->history().current().languageName(1))}},
                             this))
            storeSettings();
        // The settings take effect at once; the undo size is the document's.
        if (m_settings.editor.undoSize != undoSize)
            m_doc->history().setUndoSize(m_settings.editor.undoSize);
    });
    setDocumentPropertiesHandler(this, [this](int focusField) {
        if (!runDocumentProperties(m_doc->history(), focusField, dialogFont(), this))
            return;
        m_view->refreshAll();
        updateTitleMark();
    });

    wireEditorCommands(c, *m_view, m_doc->history(), m_settings, m_resources, *this);
    wireToolCommands(
        c, *m_view, m_doc->history(), m_settings,
        {*m_find, m_recentFiles, [this](const QString& path) { openDocumentFile(path); }});

    // The accelerators that no menu item shows.
    c.addShortcut(kEditCopy, QKeySequence(Qt::CTRL | Qt::Key_Insert));
    c.addShortcut(kEditPaste, QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    c.addShortcut(kEditCut, QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    for (int id : mainMenuCommands()) {
        QAction* action = c.action(id);
        action->setIcon(commandIcon(id));
        addAction(action); // the shortcuts work while the menus are closed
    }
    c.updateAll();
}

void MainWindow::runQuizCommand(int id) {
    // The check shows the wait cursor while it looks, but not over its question.
    if (!checkDuplicatesBeforeQuiz(m_doc->history(), m_settings.editor, m_resources, this, *this))
        return;
    std::optional<WaitCursor> wait(std::in_place);
    m_find->closeFind();
    std::vector<int> selected;
    std::optional<std::span<const int>> selection;
    if (m_settings.quiz.wordsToQuizChoice() == WordsToQuiz::Selected &&
        m_view->selectedEntryCount() > 0) {
        selected = m_view->selectedEntries();
        selection = std::span<const int>(selected);
    }
    wait.reset();
    const QuizOutcome outcome =
        runQuiz(static_cast<QuizKind>(id - cmd::kQuizFirst), m_doc->history(), m_settings,
                selection, this, m_recentFiles.first());
    if (!outcome.ran)
        return;
    if (!outcome.selectEntries.empty())
        m_view->selectEntries(outcome.selectEntries);
    m_view->list().setFocus();
    if (outcome.changed)
        m_view->refreshAll();
}

void MainWindow::updateRecentFileItem(CommandUpdate& u) const {
    const int index = u.id() - cmd::kRecentFile1;
    const QStringList& files = m_recentFiles.files();
    if (files.isEmpty()) {
        // The first item stands for the empty list, greyed; the others are hidden.
        u.enable(false);
        u.setVisible(index == 0);
        return;
    }
    u.setVisible(index < files.size());
    u.enable(index < files.size());
    if (index < files.size())
        u.setText(m_recentFiles.menuText(index));
}

void MainWindow::createToolBar() {
    m_toolBar = addToolBar(stringText(strings::kToolBarCaption, m_resources));
    m_toolBar->setObjectName(QStringLiteral("mainToolBar"));
    const int side = icons::smallSide(*m_toolBar);
    m_toolBar->setIconSize(QSize(side, side));
    m_toolBar->setMovable(true);
    for (int id : mainToolBarLayout()) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(m_commands->action(id));
    }
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    m_messagePane = new QLabel(stringText(strings::kIdleMessage, m_resources), bar);
    m_messagePane->setObjectName(QStringLiteral("messagePane"));
    m_messagePane->setTextFormat(Qt::PlainText);
    m_messagePane->setMinimumWidth(1);
    bar->addWidget(m_messagePane, 1);
    for (int pane = 0; pane < 3; ++pane) {
        auto* label = new QLabel(bar);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(stringText(kIndicatorText[pane], m_resources)) +
            12);
        bar->addPermanentWidget(label);
        m_lockPanes[pane] = label;
    }
    updateLockPanes();
}

void MainWindow::updateLockPanes() {
    static constexpr LockKey keys[3] = {LockKey::Caps, LockKey::Num, LockKey::Scroll};
    for (int pane = 0; pane < 3; ++pane) {
        const std::optional<bool> on = LockKeyState::current().isOn(keys[pane]);
        const QString shown =
            on.value_or(false) ? stringText(kIndicatorText[pane], m_resources) : QString();
        if (m_lockPanes[pane]->text() != shown)
            m_lockPanes[pane]->setText(shown);
    }
}

QString MainWindow::statusText() const {
    return m_messagePane->text();
}

QString MainWindow::lockPaneText(int pane) const {
    return m_lockPanes[pane]->text();
}

void MainWindow::endCellEdit() {
    m_view->list().endEdit(true);
}

bool MainWindow::fileNew() {
    endCellEdit();
    if (!m_doc->askToSaveChanges())
        return false;
    m_doc->newDocument();
    m_view->documentLoaded();
    return true;
}

void MainWindow::fileOpen() {
    QString name;
    if (m_fileNamePrompt.promptFileName(name, strings::kOpenTitle, true, m_doc->pathName(), this))
        openDocumentFile(name);
}

bool MainWindow::openDocumentFile(const QString& path) {
    endCellEdit();
    if (!m_doc->askToSaveChanges())
        return false;
    const LoadResult result = m_doc->openDocument(path);
    m_view->documentLoaded();
    return result != LoadResult::Failed;
}

bool MainWindow::restoreRecoveryCopy(const QString& copy, const QString& source) {
    endCellEdit();
    const bool restored = m_doc->restoreCopy(copy, source);
    m_view->documentLoaded();
    return restored;
}

void MainWindow::showWithSavedPlacement() {
    const ProfileData::WindowPlacement saved = m_profile.windowPlacement();
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect workArea = primary ? primary->availableGeometry() : QRect(0, 0, 1024, 768);
    if (!saved.complete()) {
        // No stored placement: a comfortable size in the middle of the work area.
        const QSize size = textSized(*this, 160, 48, 0.8);
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, workArea));
        show();
        return;
    }
    // The primary work area first: it is the one used when the stored place is on
    // no screen any more (a monitor that has gone since).
    QList<QRect> workAreas{workArea};
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            workAreas.append(screen->availableGeometry());
    }
    const qint64 left = qint64(saved.left) + workArea.left();
    const qint64 top = qint64(saved.top) + workArea.top();
    setGeometry(fitOnScreens(left, top, left + (qint64(saved.right) - saved.left),
                             top + (qint64(saved.bottom) - saved.top), workAreas,
                             minimumSizeHint().expandedTo(minimumSize())));
    if (saved.status == kShowMaximized)
        showMaximized();
    else
        show();
}

void MainWindow::savePlacement() {
    const QByteArray state = saveState();
    m_profile.setToolbarState(std::vector<std::uint8_t>(state.begin(), state.end()));

    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    const QRect normal = (isMaximized() || isMinimized()) ? normalGeometry() : geometry();
    ProfileData::WindowPlacement placement;
    placement.status = isMaximized() ? kShowMaximized : kShowNormal;
    placement.left = normal.left() - origin.x();
    placement.top = normal.top() - origin.y();
    placement.right = placement.left + normal.width();
    placement.bottom = placement.top + normal.height();
    m_profile.setWindowPlacement(placement);
}

void MainWindow::storeSettings() {
    savePlacement();
    m_recentFiles.save();
    // A failure is not worth a message here: the same write is tried again at exit.
    m_settings.save();
}

void MainWindow::runWhileBusy(const std::function<void()>& work) {
    m_doc->busyWork().run(work);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Asked again once the save or sort under way is done.
    if (m_doc->busyWork().isBusy()) {
        event->ignore();
        return;
    }
    savePlacement();
    endCellEdit();
    if (!m_doc->askToSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    if (files.size() == 1)
        openDocumentFile(files.first());
    else
        showMessage(this, stringText(strings::kSeveralFilesDropped, m_resources),
                    MessageIcon::Information);
}

void MainWindow::updateTitleMark() {
    m_doc->updateTitleMark();
}

void MainWindow::setStatusText(const QString& text) {
    m_messagePane->setText(text);
}

void MainWindow::openDocumentProperties(int focusField) {
    if (!m_documentProperties.empty())
        m_documentProperties.back().second(focusField);
}

void MainWindow::setDocumentPropertiesHandler(QObject* owner, std::function<void(int)> open) {
    // The most recent owner opens them; when it goes, the one before takes over, as
    // the command table gives the command back.
    m_documentProperties.emplace_back(owner, std::move(open));
    m_commands->setHandler(cmd::kDocumentProperties, owner, [this] { openDocumentProperties(0); });
    if (owner == this)
        return;
    connect(owner, &QObject::destroyed, this, [this, owner] {
        std::erase_if(m_documentProperties,
                      [owner](const auto& entry) { return entry.first == owner; });
    });
}

QMenu* MainWindow::rowContextMenu() {
    if (!m_rowMenu)
        m_rowMenu = buildRowContextMenu(*m_commands, m_resources, this);
    return m_rowMenu;
}

void MainWindow::showRowContextMenu(const QPoint& globalPos) {
    rowContextMenu()->popup(globalPos);
}

bool MainWindow::isSpecialCharactersWindow(const QWidget* widget) const {
    return CharacterPaletteWindow::contains(widget);
}

} // namespace lexicor
