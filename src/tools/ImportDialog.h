#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QIcon>
#include <QStringList>

#include "files/GlossaryImport.h"
#include "model/WordList.h"
#include "support/WorkerThread.h"
#include "tools/GlossaryFilterFields.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;

namespace lexicor {

class AppSettings;
class WordListHistory;

// The import window: the user collects glossary files, may set a filter, and starts
// the import, which a worker runs file after file into its own copy of the glossary.
// The copy becomes the document's glossary, as one undo step, when the worker ends.
class ImportDialog : public QDialog, public WorkerThread {
    Q_OBJECT

public:
    // insertAt: the editor's insertion index, where the first imported entry goes.
    // chooserFolder: the folder the file chooser opens in.
    ImportDialog(WordListHistory& history, AppSettings& settings, int insertAt,
                 QString chooserFolder, QWidget* parent = nullptr);
    ~ImportDialog() override;

    // The number of entries imported, once the worker has ended (0 until then).
    int importedWords() const { return m_importedWords; }
    // Adds paths to the file list; the list stays sorted and without repeats.
    void addFiles(const QStringList& paths);
    const QStringList& files() const { return m_files; }

    void chooseFiles();
    void removeSelected();
    // The file search in import mode, which adds the files marked there.
    void openSearch();
    void startImport();
    // Stops a running worker without closing; closes once there is none.
    void reject() override;

Q_SIGNALS:
    // The worker has ended and the glossary holds what it imported.
    void importFinished();

protected:
    unsigned run(std::uint32_t param) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildFileArea();
    QGroupBox* buildFilter();
    QWidget* buildResults();
    void showSettings();
    void takeSettings();
    void applyFilterLayout();
    void refreshFileList();
    void fileStarted(int index, const ImportTotals& before, const QString& name);
    void fileDone(int index, ImportStatus status, const ImportCounts& counts);
    void importEnded(const ImportTotals& totals);
    void showTotals(const ImportTotals& totals);
    void applyImport();

    WordListHistory& m_history;
    AppSettings& m_settings;
    int m_insertAt;
    QString m_chooserFolder;
    QStringList m_files;
    int m_importedWords = 0;
    bool m_started = false;
    bool m_waitCursor = false;
    QString m_progressTemplate;
    QString m_countTemplate;
    // Waiting, being read, imported, ignored, unreadable.
    QIcon m_icons[5];

    QTreeWidget* m_list;
    QPushButton* m_choose;
    QPushButton* m_remove;
    QPushButton* m_search;
    QLabel* m_count;
    QCheckBox* m_useFilter;
    QGroupBox* m_filter;
    GlossaryFilterFields m_fields;
    QCheckBox* m_ignoreDuplicates;
    QComboBox* m_languageMatch;
    QWidget* m_results;
    QLabel* m_totals[5];
    QProgressBar* m_progress;
    QLabel* m_progressText;
    QPushButton* m_import;
    QPushButton* m_cancel;

    // The worker's own copies, filled on the window's thread before it starts.
    struct Job {
        ImportFilter filter;
        int insertAt = -1;
        std::vector<std::u16string> files;
        WordList list;
    } m_job;
    bool m_jobPending = false;
};

// The glossary files of a dropped folder: those of the folder itself, then those of
// each subfolder in turn. Folder links are not followed, so a link loop ends.
QStringList glossaryFilesIn(const QString& folder);

} // namespace lexicor
