#pragma once

#include <string>

#include <QString>
#include <QWizardPage>

#include "files/TextStream.h"
#include "model/WordList.h"
#include "settings/AppSettings.h"
#include "support/BusyWork.h"
#include "support/WorkerThread.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lexicor {

class TableGuide;

// The last page: builds the table on a worker each time it is shown, then shows the
// text or opens the web page, and copies or saves the output.
class TableResultPage : public QWizardPage, public WorkerThread {
    Q_OBJECT

public:
    explicit TableResultPage(TableGuide& guide);
    ~TableResultPage() override;

    void initializePage() override;
    void cleanupPage() override;

    QString output() const;
    // Writes the web page into the private preview folder and opens it; the page's
    // path, or empty when it could not be written.
    QString showInBrowser();
    void copyOutput();
    void saveOutput();

Q_SIGNALS:
    // The output is ready and shown.
    void finished();

protected:
    unsigned run(std::uint32_t param) override;

private:
    void outputReady(std::u16string output);
    void setButtonsEnabled(bool enabled);
    // Writes the output on a worker while the window keeps painting.
    bool writeOutput(const QString& path, TextEncoding encoding);

    TableGuide& m_guide;
    QPushButton* m_show;
    QPushButton* m_copy;
    QPushButton* m_save;
    QLabel* m_hint;
    QPlainTextEdit* m_result;
    // Kept as the builder made it: a million rows are two copies of 100 MB less on
    // the way to the file.
    std::u16string m_output;
    bool m_waitCursor = false;
    BusyWork m_busyWork;
    // The worker's own copies, filled before it starts.
    WordList m_jobList;
    TableSettings m_jobSettings;
    std::optional<std::vector<int>> m_jobRows;
    std::u16string m_jobDate;
};

} // namespace lexicor
