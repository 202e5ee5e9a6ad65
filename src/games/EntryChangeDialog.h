#pragma once

#include <QDialog>

#include "resources/ResourceIds.h"

class QComboBox;
class QLineEdit;

namespace lexicor {

class AppSettings;
class WordListHistory;

// "Ändra glosa": picks any entry of the glossary and changes its two words and its
// note, each change one undo step of its own. The window stays open after a change.
class EntryChangeDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = dialogs::kEntryChange;

    EntryChangeDialog(WordListHistory& glossary, int entry, AppSettings& settings,
                      QWidget* parent = nullptr);

    int selectedEntry() const;
    // The number of changes made so far.
    int changeCount() const { return m_changes; }

public Q_SLOTS:
    // Tidies both words; with either empty nothing happens, else the entry changes.
    void applyChange();

private:
    void showEntry(int entry);
    QString lineOf(int entry) const;

    WordListHistory& m_glossary;
    QComboBox* m_entries = nullptr;
    QLineEdit* m_fields[3] = {};
    int m_changes = 0;
};

} // namespace lexicor
