#pragma once

#include <vector>

#include <QDialog>
#include <QString>

#include "resources/ResourceIds.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTableView;

namespace lexicor {

class AppSettings;
struct FindSettings;
struct SearchOptions;

// What the find settings search: the field (-1 all) and how.
int searchField(const FindSettings& find);
SearchOptions searchOptions(const FindSettings& find);
class WordListView;
class FindResultModel;
class Resources;
class WordListHistory;

// The modeless find window: the search text and its options, which it shares with the
// view through the find settings, buttons that ask the view to find the next match or
// all matches, and in dictionary mode a result list that follows the text while the
// user types. It does not search the main list itself; it asks its owner by request().
class FindDialog : public QDialog {
    Q_OBJECT

public:
    // The controls, by their numbers in the window's dialog template.
    enum ControlId {
        kCancelButton = 2,
        kFindText = 1017,
        kFindButton = 1052,
        kFindAllButton = 1195,
        kDirection = 1286,
        kColumn = 1287,
        kFlag1 = 1288,
        kFlag2 = 1289,
        kResultList = 1420,
        kDictionary = 1421,
        kCountLabel = 1422,
        kAdvancedSearch = 1487,
        kMatchCase = 1800,
        kWholeWord = 1801,
        kWildcard = 1802,
        kFlag1Label = 11085,
        kFlag2Label = 11086,
        kFlagGroup = 11089,
        kDirectionLabel = 11090,
        kColumnLabel = 11091,
    };
    // The label of the search text has no number of its own; its text is kept under
    // the edit's.
    static constexpr int kFindTextLabel = -1;
    static constexpr int kDialogId = dialogs::kFind;
    static constexpr int kSearchDelayMs = 750;

    // What the window asks of the view.
    enum class Request { Close = 0x407, FindNext = 0x408, FindAll = 0x409 };

    FindDialog(AppSettings& settings, WordListHistory& history, WordListView& view,
               const Resources& resources, QWidget* parent = nullptr);
    ~FindDialog() override;

    // Copies every control into the find settings.
    void storeOptions();
    // Fills the result list from the stored options; only in dictionary mode.
    void dictionarySearch();
    // Places the controls and sizes the window for the dictionary and advanced modes.
    void layoutWindow();
    void setColumnWidths();
    // The language names in the labels, combos and result headers, after the
    // glossary's names changed.
    void updateLanguageNames();

    const std::vector<int>& resultEntries() const;
    QWidget* control(int id) const;
    // The delay of the live search; tests may shorten it.
    QTimer& searchTimer() const { return *m_timer; }

Q_SIGNALS:
    void request(lexicor::FindDialog::Request code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void loadOptions();
    void fillCombos();
    void restartTimer();
    void onTimer();
    void onDictionaryClicked();
    void onAdvancedClicked();
    void onResultSelectionChanged();
    QString withLanguageNames(QString text, bool mnemonic) const;

    AppSettings& m_settings;
    WordListHistory& m_history;
    WordListView& m_view;
    const Resources& m_resources;
    QString m_countTemplate;
    QString m_flagLabelTemplate[2];

    QTimer* m_timer;
    FindResultModel* m_results;
    QLabel* m_findLabel;
    QLineEdit* m_findEdit;
    QCheckBox* m_matchCase;
    QCheckBox* m_wholeWord;
    QCheckBox* m_wildcard;
    QCheckBox* m_dictionary;
    QCheckBox* m_advancedSearch;
    QPushButton* m_findButton;
    QPushButton* m_findAllButton;
    QPushButton* m_cancelButton;
    QLabel* m_directionLabel;
    QComboBox* m_direction;
    QLabel* m_columnLabel;
    QComboBox* m_column;
    QGroupBox* m_flagGroup;
    QLabel* m_flagLabel[2];
    QComboBox* m_flag[2];
    QTableView* m_resultList;
    QLabel* m_countLabel;
};

} // namespace lexicor
