#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QWidget>

#include "editor/WordTableClient.h"
#include "resources/ResourceIds.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lexicor {

class AppSettings;
class WordTable;
class Resources;
class ViewHost;
class WordListHistory;

// The main view: the glossary as a list with one row per entry and the new-entry
// row «<< Ny >>» at the insertion row, and under it three edit fields in which one
// entry is typed or changed. The view keeps no copy of the glossary: it reads the
// history's current list whenever a row is drawn and changes it only through the
// history, so each change is one undo step.
class WordListView : public QWidget, private WordTableClient {
    Q_OBJECT

public:
    // The controls, by their numbers in the view's dialog template.
    enum ControlId {
        kList = 1005,
        kWord1Edit = 1008,
        kWord2Edit = 1010,
        kNoteEdit = 1012,
        kNewEntryButton = 1013,
        kCommitButton = 1015,
        kNoteLabel = 1018,
        kLanguage1Label = 1510,
        kLanguage2Label = 1511,
        kAuthorLabel = 1512,
        kCommentsLabel = 1513,
    };
    static constexpr int kDialogId = dialogs::kWordListView;

    WordListView(WordListHistory& history, AppSettings& settings, const Resources& resources,
                 ViewHost& host, QWidget* parent = nullptr);
    ~WordListView() override;

    // Called for every document created or opened, after it is filled; the first call
    // of the process also sets the view up.
    void documentLoaded();
    // Called when the document has started a new glossary and refreshes its views.
    // The refresh of start-up, which comes before the first documentLoaded, is
    // ignored; every later New asks for the glossary's properties.
    void documentRefreshed();
    // The list shows no rows until the document is filled again.
    void clearRows();
    // The document and window around the view, for the commands that work on it.
    ViewHost& host() const { return m_host; }

    // Rows and entries, columns and fields.
    int count() const;
    int entryToRow(int entry) const;
    int rowToEntry(int row) const;
    int fieldToColumn(int field) const;
    int columnToField(int column) const;

    // Selection.
    int selectedEntryCount() const;
    std::vector<int> selectedEntries() const;
    int firstSelectedEntry() const;
    int currentField() const;
    void selectRow(int row, bool ensureVisible);
    void selectEntry(int entry);
    // Entries in any order; the first given is scrolled to when none is in view.
    void selectEntries(std::span<const int> entries);
    // Inclusive runs of entries in order, as findAllRuns gives them, selected without a
    // step per entry.
    void selectEntryRuns(std::span<const std::pair<int, int>> runs);
    void selectEntryRange(int first, int last);
    void setSelectionUpdatesSuspended(bool suspended);

    int insertionRow() const { return m_insertionRow; }
    void setInsertionRow(int row);
    void moveInsertionRow(int delta);

    void redrawRows(int first, int last);
    void refreshAll();
    void refreshColumns();
    void updateLabels();
    void layoutControls();
    void setColumnWidths();
    // After an entry is added: the number column fits its contents but never shrinks.
    void growNumberColumn();

    // The summary of the glossary and the selection, or the given text.
    void showStatus();
    void showStatus(const QString& text);
    void onSelectionChanged();
    // After the entries under a kept selection changed (undo, a merge): the fields show
    // the selected entry again, unless they hold a new entry being typed.
    void reloadEditFields();

    bool changeMode() const { return m_changeMode; }
    void setCommitMode(bool change);
    const QString& pendingText(int field) const { return m_pendingText[field]; }

    // Commands: a new entry in the edit fields, their commit (Enter in a field or the
    // default button), the three view toggles, sorting by a field (-1 shuffles) and help.
    void startNewEntry();
    void commitEntry();
    void toggleShowWordNumber();
    void toggleShowNotes();
    void toggleShowEditFields();
    void sortByField(int field);
    void helpCommand();

    WordTable& list() const { return *m_list; }
    QWidget* control(int id) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Alt+1 to Alt+3 go to the fields while they are shown; true when taken.
    bool takeFieldMnemonic(QObject* watched, QEvent* event);
    void clearEditFields();
    // Selects the rows of the runs; shownEntry is scrolled to when no row is in view.
    void selectRuns(std::span<const std::pair<int, int>> runs, int shownEntry);
    // WordTableClient.
    QString cellText(int row, int column) const override;
    int cellImage(int row, int column) const override;
    bool cellTextCentred(int row, int column) const override;
    bool isFixedCell(int row, int column) const override;
    bool isCellEditable(int row, int column) const override;
    bool currentColumnChanging(int newColumn) override;
    void beginLabelEdit(int row, int column, QString& text) override;
    void endLabelEdit(int row, int column, const std::optional<QString>& text) override;
    void editorLostFocus(QWidget* newFocus) override;
    void cellClicked(int row, int column, bool onImage) override;
    void cellDoubleClicked(int row, int column, Qt::KeyboardModifiers modifiers) override;
    void cellRightClicked(int row, int column, const QPoint& globalPos) override;
    void contextMenuKey() override;
    bool listKeyPressed(QKeyEvent* event) override;
    void columnClicked(int column) override;
    void listSelectionChanged() override;
    int findItem(const QString& text, int startRow) override;

    void firstSetUp();
    void clampInsertionRow();
    QString languageName(int language) const;
    QString formattedLabel(int index, const QString& value, bool mnemonic) const;
    // The field's contents as shown, or nothing for a column the settings do not show.
    int shownField(int column) const;
    int numberColumnWidth() const;
    void toggleFlag(int entry, int language);
    // Adds at the insertion row and moves it one down; the duplicate found, or -1.
    int addEntryAtInsertionRow(const std::u16string& word1, const std::u16string& word2,
                               const std::u16string& note);
    // Offers the word with its commas as "*" and its round brackets as square ones.
    void synonymFormatCheck(std::u16string& word);
    // Points at the duplicate and asks whether to select it.
    bool duplicateWarning(int duplicate);
    void setEditFieldsShown(bool shown);
    void elideTopLabels();

    WordListHistory& m_history;
    AppSettings& m_settings;
    const Resources& m_resources;
    ViewHost& m_host;

    QString m_labelTemplate[4];
    QString m_pendingText[3];
    bool m_changeMode = false;
    bool m_selectionUpdatesSuspended = false;
    int m_insertionRow = 0;

    bool m_setUp = false;
    bool m_firstInitialisation = true;
    int m_labelWidth = 0;
    QString m_topLabelText[2];
    QString m_newEntryText;

    WordTable* m_list;
    QLabel* m_authorLabel;
    QLabel* m_commentsLabel;
    QLabel* m_languageLabel[2];
    QLabel* m_noteLabel;
    QLineEdit* m_edit[3];
    QPushButton* m_newEntryButton;
    QPushButton* m_commitButton;
};

} // namespace lexicor
