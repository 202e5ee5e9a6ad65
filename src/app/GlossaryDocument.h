#pragma once

#include <memory>

#include <QObject>
#include <QString>

#include "files/GlossaryFile.h"
#include "model/WordListHistory.h"
#include "support/BusyWork.h"

class QTemporaryDir;
class QWidget;

namespace lexicor {

class AppSettings;
class FileNamePrompt;
class RecentFileList;

// The one document of the main window: one glossary file. It owns the glossary
// through its undo history and connects it to New, Open, Save, Save As, Send mail,
// the question before a changed glossary is closed, and the title.
class GlossaryDocument : public QObject {
    Q_OBJECT

public:
    GlossaryDocument(AppSettings& settings, RecentFileList& recentFiles,
                     const FileNamePrompt& fileNamePrompt, QObject* parent = nullptr);
    // Records in "openOnClosing" whether a file was open, for the next start.
    ~GlossaryDocument() override;

    // Message boxes and file dialogs belong to this window.
    void setOwnerWindow(QWidget* owner) { m_owner = owner; }

    WordListHistory& history() { return m_history; }
    const WordListHistory& history() const { return m_history; }
    // The one busy state of the document: a save or a sort running on a worker.
    BusyWork& busyWork() { return m_busyWork; }

    // A new glossary: the language names and author of the previous one stay, empty
    // ones come from the settings; the comments from "standardComments".
    bool newDocument();
    // Loads a file and returns the load result. Unless it was read as a glossary
    // file the document ends untitled, so Save asks for a name instead of writing over
    // a file it did not fully read or that another program reads.
    LoadResult openDocument(const QString& path);
    // Opens a recovery copy as the unsaved glossary of `source` (empty: untitled), so
    // Save writes the original file. False, with a message, when it cannot be read.
    bool restoreCopy(const QString& copy, const QString& source);
    bool saveDocument(const QString& path);
    // Save under `path`, asking for a name when it is empty. With `replace` the name
    // becomes the document's path (Save, Save As); without, a copy is written.
    bool save(const QString& path, bool replace);
    // Save: the current path, or a name asked for when there is none.
    bool saveOrAsk();
    // Not saved and holding at least one entry.
    bool isModified() const;
    // Asks whether to save a changed glossary before it is closed: false when the
    // user cancelled or the save failed, so the caller must not go on.
    bool askToSaveChanges();
    void clearContents();
    // Mails the document; its saved state is the same afterwards.
    void sendMail();

    QString expandVariables(const QString& text) const;
    QString suggestedFileName() const;
    // The "* " mark in the title follows the glossary's saved state. Called after
    // every change of the glossary, so it also tells of the change.
    void updateTitleMark();

    const QString& title() const { return m_title; }
    const QString& pathName() const { return m_pathName; }
    // "document – Lexicor".
    QString windowTitle() const;
    // Makes `path` the document's file; the title becomes its name.
    void setPathName(const QString& path, bool addToRecentFiles = true);
    // The document has no file any longer and is untitled.
    void clearPathName();

Q_SIGNALS:
    void titleChanged(const QString& windowTitle);
    // The views show no rows until they are refilled.
    void contentsCleared();
    // A new glossary was started; the views refresh.
    void viewsUpdateRequested();
    // The glossary or its saved state may have changed.
    void glossaryChanged();

private:
    void setTitle(const QString& title);
    // A file that was not a glossary of the program's own: in the recent files, but
    // untitled, so Save asks for a glossary name instead of writing over it.
    void openedWithoutSaveTarget(const QString& fullPath);
    QString untitledName() const;

    WordListHistory m_history;
    BusyWork m_busyWork;
    AppSettings& m_settings;
    RecentFileList& m_recentFiles;
    const FileNamePrompt& m_fileNamePrompt;
    QWidget* m_owner = nullptr;
    QString m_title;
    QString m_pathName;
    // Private folder for the copies that Send mail attaches; removed at exit.
    std::unique_ptr<QTemporaryDir> m_mailFolder;
};

} // namespace lexicor
