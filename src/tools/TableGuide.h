#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QWizard>

#include "export/TableBuilder.h"
#include "settings/AppSettings.h"

namespace lexicor {

class WordList;

// The wizard that turns the glossary, or its selected entries, into a text or HTML
// table. Its pages edit a copy of the table settings, which goes back into the
// settings when the wizard ends with anything but Cancel.
class TableGuide : public QWizard {
    Q_OBJECT

public:
    enum PageId { kFormatPage, kColumnsPage, kHtmlPage, kResultPage };

    // selection: the editor's selected entries in ascending order (may be empty).
    // saveFolder: the folder the save dialog opens in.
    TableGuide(const WordList& list, AppSettings& settings, std::vector<int> selection,
               QString saveFolder, QWidget* parent = nullptr);

    TableSettings& table() { return m_table; }
    const WordList& list() const { return m_list; }
    bool hasSelection() const { return !m_selection.empty(); }
    const QString& saveFolder() const { return m_saveFolder; }
    // The rows the table shows: the selection when the settings ask for it and there
    // is one, else every entry.
    std::optional<std::vector<int>> rows() const;
    // A builder over the rows and the settings copy, with the windows' count and date.
    TableBuilder builder() const;

    int nextId() const override;
    void done(int result) override;

private:
    void fitLargestPage();

    const WordList& m_list;
    AppSettings& m_settings;
    TableSettings m_table;
    std::vector<int> m_selection;
    QString m_saveFolder;
};

// The count and date texts of the windows' tables.
CountText windowCountText();
std::u16string todayText();

} // namespace lexicor
