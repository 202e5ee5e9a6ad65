#include "editor/FindDialog.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "editor/EditorImages.h"
#include "editor/FindResultModel.h"
#include "editor/TextFormat.h"
#include "editor/WordListView.h"
#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"
#include "support/WorkArea.h"

namespace lexicor {
namespace {

int lround(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

FindDialog::FindDialog(AppSettings& settings, WordListHistory& history, WordListView& view,
                       const Resources& resources, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_history(history), m_view(view),
      m_resources(resources), m_timer(new QTimer(this)),
      m_results(new FindResultModel(history, this)), m_findLabel(new QLabel(this)),
      m_findEdit(new QLineEdit(this)), m_matchCase(new QCheckBox(this)),
      m_wholeWord(new QCheckBox(this)), m_wildcard(new QCheckBox(this)),
      m_dictionary(new QCheckBox(this)), m_advancedSearch(new QCheckBox(this)),
      m_findButton(new QPushButton(this)), m_findAllButton(new QPushButton(this)),
      m_cancelButton(new QPushButton(this)), m_directionLabel(new QLabel(this)),
      m_direction(new QComboBox(this)), m_columnLabel(new QLabel(this)),
      m_column(new QComboBox(this)), m_flagGroup(new QGroupBox(this)),
      m_flagLabel{new QLabel(this), new QLabel(this)}, m_flag{new QComboBox(this),
                                                              new QComboBox(this)},
      m_resultList(new QTableView(this)), m_countLabel(new QLabel(this)) {
    setWindowTitle(dialogTitleText(kDialogId, m_resources));
    setModal(false);
    setSizeGripEnabled(false);

    // The flag group lies behind its labels and combos, as in a dialog template.
    m_flagGroup->lower();
    m_flagLabel[0]->setBuddy(m_flag[0]);
    m_flagLabel[1]->setBuddy(m_flag[1]);
    m_findLabel->setBuddy(m_findEdit);
    m_directionLabel->setBuddy(m_direction);
    m_columnLabel->setBuddy(m_column);
    m_findLabel->setText(dialogControlText(kDialogId, kFindText, m_resources));
    const std::pair<QAbstractButton*, int> buttons[] = {{m_matchCase, kMatchCase},
                                                        {m_wholeWord, kWholeWord},
                                                        {m_wildcard, kWildcard},
                                                        {m_dictionary, kDictionary},
                                                        {m_advancedSearch, kAdvancedSearch},
                                                        {m_findButton, kFindButton},
                                                        {m_findAllButton, kFindAllButton},
                                                        {m_cancelButton, kCancelButton}};
    for (const auto& [button, id] : buttons)
        button->setText(dialogControlText(kDialogId, id, m_resources));
    m_directionLabel->setText(dialogControlText(kDialogId, kDirectionLabel, m_resources));
    m_columnLabel->setText(dialogControlText(kDialogId, kColumnLabel, m_resources));
    m_flagGroup->setTitle(dialogControlText(kDialogId, kFlagGroup, m_resources));
    m_flagLabelTemplate[0] = dialogControlText(kDialogId, kFlag1Label, m_resources);
    m_flagLabelTemplate[1] = dialogControlText(kDialogId, kFlag2Label, m_resources);
    m_findButton->setDefault(true);

    m_resultList->setObjectName(QStringLiteral("resultList"));
    m_resultList->setModel(m_results);
    // A table lays out any number of rows at once, where a tree walks them all.
    m_resultList->verticalHeader()->hide();
    m_resultList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_resultList->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    m_resultList->setShowGrid(false);
    m_resultList->setWordWrap(false);
    m_resultList->setCornerButtonEnabled(false);
    m_resultList->horizontalHeader()->setHighlightSections(false);
    m_resultList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_resultList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultList->setTextElideMode(Qt::ElideRight);
    m_resultList->horizontalHeader()->setStretchLastSection(false);
    m_resultList->horizontalHeader()->setSectionsMovable(false);
    m_countLabel->setTextFormat(Qt::PlainText);

    // Start-up: the user's font, the combos, the labels with the language names and
    // the count template, which the label only shows once a search has run.
    const MiscSettings& misc = m_settings.misc;
    adjustDialogFont(*this,
                     DialogFontSettings{misc.useOtherFont, misc.useOtherFontQuizOnly,
                                        toQString(misc.fontName), misc.fontSize},
                     false);
    fillCombos();
    m_countTemplate = dialogControlText(kDialogId, kCountLabel, m_resources);
    m_countLabel->clear();

    loadOptions();

    m_timer->setSingleShot(false);
    m_timer->setInterval(kSearchDelayMs);
    connect(m_timer, &QTimer::timeout, this, &FindDialog::onTimer);
    connect(m_findEdit, &QLineEdit::textChanged, this, &FindDialog::restartTimer);
    for (QCheckBox* box : {m_matchCase, m_wholeWord, m_wildcard})
        connect(box, &QCheckBox::clicked, this, &FindDialog::restartTimer);
    for (QComboBox* combo : {m_column, m_flag[0], m_flag[1]})
        connect(combo, &QComboBox::activated, this, &FindDialog::restartTimer);
    connect(m_dictionary, &QCheckBox::clicked, this, &FindDialog::onDictionaryClicked);
    connect(m_advancedSearch, &QCheckBox::clicked, this, &FindDialog::onAdvancedClicked);
    connect(m_findButton, &QPushButton::clicked, this, [this] {
        storeOptions();
        Q_EMIT request(Request::FindNext);
    });
    connect(m_findAllButton, &QPushButton::clicked, this, [this] {
        storeOptions();
        Q_EMIT request(Request::FindAll);
    });
    connect(m_cancelButton, &QPushButton::clicked, this,
            [this] { Q_EMIT request(Request::Close); });
    connect(m_resultList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FindDialog::onResultSelectionChanged);

    layoutWindow();
    setColumnWidths();
    if (m_settings.find.dictionary)
        m_timer->start();
}

FindDialog::~FindDialog() = default;

QString FindDialog::withLanguageNames(QString s, bool mnemonic) const {
    for (int language = 0; language < 2; ++language) {
        const QString name = toQString(m_history.current().languageName(language)).trimmed();
        s.replace(language == 0 ? QLatin1String("%1") : QLatin1String("%2"),
                  mnemonic ? escapeMnemonics(name) : name);
    }
    return s;
}

void FindDialog::fillCombos() {
    const auto items = [this](int id) {
        return stringText(id, m_resources).split(QLatin1Char('\n'));
    };
    const int direction = m_direction->currentIndex();
    m_direction->clear();
    m_direction->addItems(items(strings::kFindDirectionItems));
    m_direction->setCurrentIndex(direction);

    const int column = m_column->currentIndex();
    m_column->clear();
    for (const QString& item : items(strings::kFindColumnItems))
        m_column->addItem(withLanguageNames(item, false));
    m_column->setCurrentIndex(column);

    // "Flaggade" shows the flagged mark and "Ej flaggade" the unflagged one.
    const QStringList flagItems = items(strings::kFindFlagItems);
    const int images[3] = {-1, editorImages::kFlagged, editorImages::kUnflagged};
    for (int language = 0; language < 2; ++language) {
        QComboBox* combo = m_flag[language];
        const int current = combo->currentIndex();
        combo->clear();
        combo->setIconSize(QSize(16, 16));
        for (int i = 0; i < flagItems.size(); ++i)
            combo->addItem(i < 3 ? editorImages::listIcon(images[i]) : QIcon(), flagItems[i]);
        combo->setCurrentIndex(current);
        m_flagLabel[language]->setText(withLanguageNames(m_flagLabelTemplate[language], true));
    }
    m_results->setHeaders({toQString(m_history.current().languageName(0)).trimmed(),
                           toQString(m_history.current().languageName(1)).trimmed(),
                           stringText(strings::kNoteHeader, m_resources)});
}

void FindDialog::updateLanguageNames() {
    fillCombos();
    layoutWindow();
    setColumnWidths();
}

void FindDialog::loadOptions() {
    const FindSettings& find = m_settings.find;
    m_findEdit->setText(toQString(find.findText));
    m_matchCase->setChecked(find.matchCase);
    m_wholeWord->setChecked(find.wholeWord);
    m_wildcard->setChecked(find.wildcard);
    m_dictionary->setChecked(find.dictionary);
    m_advancedSearch->setChecked(find.advancedSearch);
    m_direction->setCurrentIndex(find.searchDown ? 1 : 0);
    m_column->setCurrentIndex(std::clamp(find.language + 1, 0, m_column->count() - 1));
    m_flag[0]->setCurrentIndex(std::clamp<int>(find.flag1, 0, m_flag[0]->count() - 1));
    m_flag[1]->setCurrentIndex(std::clamp<int>(find.flag2, 0, m_flag[1]->count() - 1));
}

void FindDialog::storeOptions() {
    FindSettings& find = m_settings.find;
    find.findText = m_findEdit->text().toStdU16String();
    find.searchDown = m_direction->currentIndex() != 0;
    find.flag1 = std::max(0, m_flag[0]->currentIndex());
    find.flag2 = std::max(0, m_flag[1]->currentIndex());
    find.matchCase = m_matchCase->isChecked();
    find.wildcard = m_wildcard->isChecked();
    find.wholeWord = m_wholeWord->isChecked();
    find.dictionary = m_dictionary->isChecked();
    find.advancedSearch = m_advancedSearch->isChecked();
    find.language = std::max(0, m_column->currentIndex()) - 1;
}

void FindDialog::restartTimer() {
    if (m_dictionary->isChecked())
        m_timer->start();
}

void FindDialog::onTimer() {
    m_timer->stop();
    storeOptions();
    dictionarySearch();
}

void FindDialog::onDictionaryClicked() {
    storeOptions();
    if (!m_settings.find.dictionary)
        m_timer->stop();
    dictionarySearch();
    layoutWindow();
}

void FindDialog::onAdvancedClicked() {
    storeOptions();
    layoutWindow();
    setColumnWidths();
    restartTimer();
}

void FindDialog::dictionarySearch() {
    const FindSettings& find = m_settings.find;
    if (!find.dictionary)
        return;
    WaitCursor wait;
    m_resultList->setUpdatesEnabled(false);
    std::vector<int> found;
    if (!find.findText.empty()) {
        found = m_history.current().findAll(find.findText, searchField(find), searchOptions(find));
    }
    const auto n = static_cast<long long>(found.size());
    m_results->setResultEntries(std::move(found));
    m_countLabel->setText(fillPlaceholders(m_countTemplate, {formatCount(n)}));
    m_resultList->setUpdatesEnabled(true);
}

const std::vector<int>& FindDialog::resultEntries() const {
    return m_results->resultEntries();
}

void FindDialog::onResultSelectionChanged() {
    const QModelIndexList rows = m_resultList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const std::vector<int>& results = m_results->resultEntries();
    const int n = m_history.current().count();
    std::vector<int> entries;
    entries.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& index : rows) {
        const int entry = results[static_cast<std::size_t>(index.row())];
        // Entries deleted since the search are left out.
        if (entry < n)
            entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    m_view.selectEntries(entries);
}

void FindDialog::layoutWindow() {
    // Margins and spacing in dialog units: quarters of the average character width
    // and eighths of the line height of the window's font.
    const QFontMetrics metrics = fontMetrics();
    const double unitX = metrics.horizontalAdvance(QStringLiteral(
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                         52.0 / 4.0;
    const double unitY = metrics.height() / 8.0;
    const int mx = lround(7 * unitX);
    const int my = lround(7 * unitY);
    const int gapX = lround(4 * unitX);
    const int gapY = lround(3 * unitY);

    const auto hintWidth = [](QWidget* w) { return w->sizeHint().width(); };
    const auto hintHeight = [](QWidget* w) { return w->sizeHint().height(); };
    const auto centredLabel = [](QLabel* label, int x, int width, int rowTop, int rowHeight) {
        const int h = label->sizeHint().height();
        label->setGeometry(x, rowTop + (rowHeight - h) / 2, width, h);
    };

    // The search text and the check boxes.
    const int editHeight = hintHeight(m_findEdit);
    const int findLabelWidth = hintWidth(m_findLabel);
    int leftWidth = findLabelWidth + gapX + lround(120 * unitX);
    for (QCheckBox* box : {m_matchCase, m_wholeWord, m_wildcard, m_dictionary, m_advancedSearch})
        leftWidth = std::max(leftWidth, hintWidth(box));
    int y = my;
    centredLabel(m_findLabel, mx, findLabelWidth, y, editHeight);
    m_findEdit->setGeometry(mx + findLabelWidth + gapX, y, leftWidth - findLabelWidth - gapX,
                            editHeight);
    y += editHeight + 2 * gapY;
    const int checkHeight = hintHeight(m_matchCase);
    for (QCheckBox* box : {m_matchCase, m_wholeWord, m_wildcard}) {
        box->setGeometry(mx, y, leftWidth, checkHeight);
        y += checkHeight + gapY;
    }
    y += gapY;
    for (QCheckBox* box : {m_dictionary, m_advancedSearch}) {
        box->setGeometry(mx, y, leftWidth, checkHeight);
        y += checkHeight + gapY;
    }
    int topBottom = y - gapY;

    // The buttons.
    const int buttonX = mx + leftWidth + mx;
    int buttonWidth = lround(50 * unitX);
    int buttonHeight = lround(14 * unitY);
    for (QPushButton* button : {m_findButton, m_findAllButton, m_cancelButton}) {
        buttonWidth = std::max(buttonWidth, hintWidth(button));
        buttonHeight = std::max(buttonHeight, hintHeight(button));
    }
    y = my;
    for (QPushButton* button : {m_findButton, m_findAllButton, m_cancelButton}) {
        button->setGeometry(buttonX, y, buttonWidth, buttonHeight);
        y += buttonHeight + gapY;
    }
    topBottom = std::max(topBottom, y - gapY);

    // The advanced options: direction and column, then the flag filters in their group.
    const int advancedX = buttonX + buttonWidth + mx;
    const int pad = lround(6 * unitX);
    const int outerLabelWidth = std::max(hintWidth(m_directionLabel), hintWidth(m_columnLabel));
    const int flagLabelWidth = std::max(hintWidth(m_flagLabel[0]), hintWidth(m_flagLabel[1]));
    int comboWidth = lround(70 * unitX);
    for (QComboBox* combo : {m_direction, m_column, m_flag[0], m_flag[1]})
        comboWidth = std::max(comboWidth, hintWidth(combo));
    const int comboHeight = hintHeight(m_direction);
    const int outerComboX = advancedX + outerLabelWidth + gapX;
    const int flagComboX = advancedX + pad + flagLabelWidth + gapX;
    const int advancedRight = std::max(outerComboX + comboWidth, flagComboX + comboWidth + pad);
    y = my;
    centredLabel(m_directionLabel, advancedX, outerLabelWidth, y, comboHeight);
    m_direction->setGeometry(outerComboX, y, advancedRight - outerComboX, comboHeight);
    y += comboHeight + gapY;
    centredLabel(m_columnLabel, advancedX, outerLabelWidth, y, comboHeight);
    m_column->setGeometry(outerComboX, y, advancedRight - outerComboX, comboHeight);
    y += comboHeight + gapY;
    const int groupTop = y;
    y += metrics.height() + gapY;
    for (int language = 0; language < 2; ++language) {
        centredLabel(m_flagLabel[language], advancedX + pad, flagLabelWidth, y, comboHeight);
        m_flag[language]->setGeometry(flagComboX, y, advancedRight - pad - flagComboX, comboHeight);
        y += comboHeight + gapY;
    }
    const int groupBottom = y + pad - gapY;
    m_flagGroup->setGeometry(advancedX, groupTop, advancedRight - advancedX,
                             groupBottom - groupTop);
    topBottom = std::max(topBottom, groupBottom);

    const bool advanced = m_advancedSearch->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_directionLabel, m_columnLabel, m_flagGroup, m_flagLabel[0], m_flagLabel[1],
             m_direction, m_column, m_flag[0], m_flag[1]}) {
        widget->setVisible(advanced);
        widget->setEnabled(advanced);
    }
    const int width = (advanced ? advancedRight : buttonX + buttonWidth) + mx;

    // The result list and its count under the options.
    const bool dictionary = m_dictionary->isChecked();
    const int listTop = topBottom + my;
    const int listHeight = lround(100 * unitY);
    m_resultList->setGeometry(mx, listTop, width - 2 * mx, listHeight);
    const int countTop = listTop + listHeight + gapY;
    m_countLabel->setGeometry(mx, countTop, width - 2 * mx, hintHeight(m_countLabel));
    m_resultList->setVisible(dictionary);
    m_countLabel->setVisible(dictionary);
    const int height = dictionary ? countTop + m_countLabel->height() + gapY : listTop;
    setFixedSize(width, height);
    // The advanced options widen the window to the right; near the screen's edge it
    // moves left rather than grow off the screen.
    keepInsideWorkArea(*this);
}

void FindDialog::setColumnWidths() {
    const int width = m_resultList->width();
    QHeaderView* header = m_resultList->horizontalHeader();
    header->resizeSection(0, width * 32 / 100);
    header->resizeSection(1, width * 32 / 100);
    header->resizeSection(2, width * 30 / 100);
}

QWidget* FindDialog::control(int id) const {
    switch (id) {
    case kFindTextLabel:
        return m_findLabel;
    case kCancelButton:
        return m_cancelButton;
    case kFindText:
        return m_findEdit;
    case kFindButton:
        return m_findButton;
    case kFindAllButton:
        return m_findAllButton;
    case kDirection:
        return m_direction;
    case kColumn:
        return m_column;
    case kFlag1:
        return m_flag[0];
    case kFlag2:
        return m_flag[1];
    case kResultList:
        return m_resultList;
    case kDictionary:
        return m_dictionary;
    case kCountLabel:
        return m_countLabel;
    case kAdvancedSearch:
        return m_advancedSearch;
    case kMatchCase:
        return m_matchCase;
    case kWholeWord:
        return m_wholeWord;
    case kWildcard:
        return m_wildcard;
    case kFlag1Label:
        return m_flagLabel[0];
    case kFlag2Label:
        return m_flagLabel[1];
    case kFlagGroup:
        return m_flagGroup;
    case kDirectionLabel:
        return m_directionLabel;
    case kColumnLabel:
        return m_columnLabel;
    default:
        return nullptr;
    }
}

void FindDialog::closeEvent(QCloseEvent* event) {
    // The owner destroys the window; until then it only hides.
    event->accept();
    Q_EMIT request(Request::Close);
}

void FindDialog::reject() {
    Q_EMIT request(Request::Close);
}

int searchField(const FindSettings& find) {
    return find.advancedSearch ? find.language : -1;
}

namespace {

// The stored filter: 0 any entry, 1 flagged entries, 2 entries not flagged.
FlagFilter flagFilterOf(std::int32_t stored) {
    switch (stored) {
    case 0:
        return FlagFilter::Any;
    case 2:
        return FlagFilter::Clear;
    default:
        return FlagFilter::Set;
    }
}

} // namespace

SearchOptions searchOptions(const FindSettings& find) {
    SearchOptions options{
        .ignoreCase = !find.matchCase, .wildcards = find.wildcard, .wholeWord = find.wholeWord};
    if (find.advancedSearch) {
        options.flag1 = flagFilterOf(find.flag1);
        options.flag2 = flagFilterOf(find.flag2);
    }
    return options;
}

} // namespace lexicor
