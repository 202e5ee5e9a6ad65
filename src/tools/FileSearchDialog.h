#pragma once

#include <functional>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "files/GlossarySearch.h"
#include "support/WorkerThread.h"
#include "tools/GlossaryFilterFields.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace lexicor {

class AppSettings;

// The search for glossary files: a worker walks the chosen folder and the window
// lists each file that passes the filter. Opened by the editor it opens one found
// file; opened by the import window it hands the marked files to it.
class FileSearchDialog : public QDialog, public WorkerThread {
    Q_OBJECT

public:
    using AddFiles = std::function<void(const QStringList& paths)>;

    // With addToImport the window is in import mode and its action button adds the
    // selected files through it.
    explicit FileSearchDialog(AppSettings& settings, AddFiles addToImport = {},
                              QWidget* parent = nullptr);
    ~FileSearchDialog() override;

    // The file to open, set by the action button in normal mode.
    const QString& resultPath() const { return m_resultPath; }

    void browse();
    void startSearch();
    // The action button: open the current row, or add the selected rows to the import.
    void takeSelected();
    // Stops a running worker without closing; closes once there is none.
    void reject() override;

Q_SIGNALS:
    // The worker has ended and the controls are back.
    void searchFinished();

protected:
    unsigned run(std::uint32_t param) override;

private:
    QGroupBox* buildFilter();
    QWidget* buildResults();
    void showSettings();
    void takeSettings();
    void applyFilterLayout(bool idle, bool touchButtons);
    void showCount();
    void addRow(const FoundGlossary& found);
    void searchEnded();
    void sortByColumn(int column);
    static QString rowPath(const QTreeWidgetItem* item);

    AppSettings& m_settings;
    AddFiles m_addToImport;
    QString m_resultPath;
    QString m_countTemplate;
    QString m_statusTemplate;
    GlossarySearchQuery m_job;
    bool m_searching = false;

    QLineEdit* m_path;
    QPushButton* m_browse;
    QCheckBox* m_subfolders;
    QCheckBox* m_useFilter;
    QGroupBox* m_filter;
    QComboBox* m_pattern;
    QCheckBox* m_useFrom;
    QDateEdit* m_from;
    QCheckBox* m_useTo;
    QDateEdit* m_to;
    GlossaryFilterFields m_fields;
    QTreeWidget* m_results;
    QLabel* m_status;
    QPushButton* m_search;
    QPushButton* m_action;
    QPushButton* m_cancel;
};

} // namespace lexicor
