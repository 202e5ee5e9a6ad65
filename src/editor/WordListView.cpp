#include "editor/WordListView.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include "editor/EditorImages.h"
#include "editor/TextFormat.h"
#include "editor/ViewHost.h"
#include "editor/WordTable.h"
#include "editor/WordTableModel.h"
#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/DialogFont.h"
#include "support/FormatCount.h"
#include "support/HelpPage.h"
#include "support/WaitCursor.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

// The order the sort menu's states give; `sortFalling` stands for the ascending flag.
SortOptions sortOrder(const EditorSettings& editor) {
    return {.ascending = editor.sortFalling,
            .groupFlagged = editor.groupFlagged,
            .byLength = editor.sortByLength};
}

// The order of the label templates: 1510, 1511, 1512, 1513.
constexpr int kLabelIds[4] = {WordListView::kLanguage1Label, WordListView::kLanguage2Label,
                              WordListView::kAuthorLabel, WordListView::kCommentsLabel};

// Flagged entries as a share of all, truncated; 0 for an empty glossary.
long long percentage(long long part, long long whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

QSize buttonSize(const QPushButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QSize contents = button.fontMetrics().size(Qt::TextShowMnemonic, text);
    if (!option.icon.isNull())
        contents.rwidth() += option.iconSize.width() + 4;
    contents.setHeight(qMax(contents.height(), option.iconSize.height()));
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, &button);
}

} // namespace

WordListView::WordListView(WordListHistory& history, AppSettings& settings,
                           const Resources& resources, ViewHost& host, QWidget* parent)
    : QWidget(parent), m_history(history), m_settings(settings), m_resources(resources),
      m_host(host), m_list(new WordTable(*this, this)), m_authorLabel(new QLabel(this)),
      m_commentsLabel(new QLabel(this)), m_languageLabel{new QLabel(this), new QLabel(this)},
      m_noteLabel(new QLabel(this)), m_edit{new QLineEdit(this), new QLineEdit(this),
                                            new QLineEdit(this)},
      m_newEntryButton(new QPushButton(this)), m_commitButton(new QPushButton(this)) {
    m_newEntryText = stringText(strings::kNewEntryText, m_resources);
    m_list->setObjectName(QStringLiteral("wordList"));
    const char* editNames[3] = {"word1Edit", "word2Edit", "noteEdit"};
    for (int field = 0; field < 3; ++field) {
        m_edit[field]->setObjectName(QLatin1String(editNames[field]));
        // Enter in a field presses the default button.
        connect(m_edit[field], &QLineEdit::returnPressed, this, [this] { commitEntry(); });
    }
    for (QLabel* label :
         {m_authorLabel, m_commentsLabel, m_languageLabel[0], m_languageLabel[1], m_noteLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
    }
    m_languageLabel[0]->setBuddy(m_edit[0]);
    m_languageLabel[1]->setBuddy(m_edit[1]);
    m_noteLabel->setBuddy(m_edit[2]);
    for (QLabel* label : {m_languageLabel[0], m_languageLabel[1], m_authorLabel, m_commentsLabel})
        label->installEventFilter(this);
    // For the keys of the field labels, which any widget of the view may have.
    qApp->installEventFilter(this);
    m_noteLabel->setText(m_resources.dialogText(kDialogId, kNoteLabel).empty()
                             ? QString()
                             : dialogControlText(kDialogId, kNoteLabel, m_resources));
    m_newEntryButton->setText(dialogControlText(kDialogId, kNewEntryButton, m_resources));
    m_commitButton->setDefault(true);
    connect(m_newEntryButton, &QPushButton::clicked, this, [this] { startNewEntry(); });
    connect(m_commitButton, &QPushButton::clicked, this, [this] { commitEntry(); });
    setCommitMode(false);
}

WordListView::~WordListView() {
    // The list reports to this view, so it goes first, with no edit open whose lost
    // focus it would report while the window closes.
    m_list->endEdit(false);
    delete m_list;
}

QString WordListView::languageName(int language) const {
    return toQString(m_history.current().languageName(language));
}

QWidget* WordListView::control(int id) const {
    switch (id) {
    case kList:
        return m_list;
    case kWord1Edit:
        return m_edit[0];
    case kWord2Edit:
        return m_edit[1];
    case kNoteEdit:
        return m_edit[2];
    case kNewEntryButton:
        return m_newEntryButton;
    case kCommitButton:
        return m_commitButton;
    case kNoteLabel:
        return m_noteLabel;
    case kLanguage1Label:
        return m_languageLabel[0];
    case kLanguage2Label:
        return m_languageLabel[1];
    case kAuthorLabel:
        return m_authorLabel;
    case kCommentsLabel:
        return m_commentsLabel;
    default:
        return nullptr;
    }
}

// ---- Set-up and initialisation ----

void WordListView::firstSetUp() {
    m_setUp = true;
    const MiscSettings& misc = m_settings.misc;
    adjustDialogFont(*this,
                     DialogFontSettings{misc.useOtherFont, misc.useOtherFontQuizOnly,
                                        toQString(misc.fontName), misc.fontSize},
                     false);
    for (int i = 0; i < 4; ++i)
        m_labelTemplate[i] = dialogControlText(kDialogId, kLabelIds[i], m_resources);

    m_list->setEnterBeginsEdit(true);
    // F2 inserts a synonym instead, and the view decides what a lost focus means.
    m_list->setF2BeginsEdit(false);
    m_list->setCommitOnFocusLoss(false);
    m_list->setHeaderRightClickNotify(false);
    m_list->setQuickEdit(m_settings.editor.quickedit);

    setCommitMode(false);
    setColumnWidths();

    // Asked once the event loop runs, so the window behind the question is drawn with
    // its glossary instead of standing empty.
    if (m_settings.firstRun)
        QTimer::singleShot(0, this, [this] {
            if (ask(this, stringText(strings::kFirstRunQuestion, m_resources),
                    MessageButtons::YesNo, MessageIcon::Information) == MessageAnswer::Yes)
                helpCommand();
        });

    m_newEntryButton->setIcon(editorImages::buttonIcon(bitmaps::kNewEntryButton));
}

void WordListView::documentLoaded() {
    if (!m_setUp)
        firstSetUp();

    for (QString& pending : m_pendingText)
        pending.clear();
    if (!m_settings.editor.showNotes && m_history.current().anyNote())
        m_settings.editor.showNotes = true;
    refreshColumns();
    redrawRows(-1, -1);
    m_host.updateTitleMark();
    showStatus();

    setInsertionRow(count());
    m_list->ensureRowVisible(m_list->rowCount() - 1);
    // Without a current row the first keys typed would begin no edit and be lost.
    if (m_list->selectionMark() < 0)
        m_list->setSelectionMark(m_insertionRow);

    setColumnWidths();
    startNewEntry();

    const bool first = m_firstInitialisation;
    m_firstInitialisation = false;
    if (!first && !m_settings.editor.showEditFields && count() == 0)
        m_list->beginEdit(m_insertionRow, fieldToColumn(m_settings.editor.lang1first ? 0 : 1));
}

void WordListView::documentRefreshed() {
    // The refreshes of start-up come before and during the first set-up; only a New
    // after that asks for the glossary's properties.
    if (!m_setUp)
        return;
    refreshColumns();
    redrawRows(-1, -1);
    m_host.updateTitleMark();
    showStatus();
    startNewEntry();
    m_host.openDocumentProperties(0);
}

void WordListView::clearRows() {
    m_list->endEdit(false);
    m_list->setRowCount(0);
}

// ---- Rows, entries, columns, fields ----

int WordListView::count() const {
    return m_history.current().count();
}

int WordListView::entryToRow(int entry) const {
    return entry >= m_insertionRow ? entry + 1 : entry;
}

int WordListView::rowToEntry(int row) const {
    if (row == m_insertionRow)
        return -1;
    return row > m_insertionRow ? row - 1 : row;
}

int WordListView::fieldToColumn(int field) const {
    return m_settings.editor.showWordNumber ? field + 1 : field;
}

int WordListView::columnToField(int column) const {
    return m_settings.editor.showWordNumber ? column - 1 : column;
}

int WordListView::shownField(int column) const {
    const EditorSettings& editor = m_settings.editor;
    const int field = columnToField(column);
    if (field < -1 || field > (editor.showNotes ? 2 : 1) || column >= m_list->columnCount())
        return -2;
    return field;
}

// ---- Cells ----

QString WordListView::cellText(int row, int column) const {
    const int field = shownField(column);
    if (field == -2)
        return {};
    if (row == m_insertionRow) {
        if (field < 0)
            return {};
        return m_pendingText[field].isEmpty() ? m_newEntryText : m_pendingText[field];
    }
    const int entry = rowToEntry(row);
    if (entry < 0 || entry >= count())
        return {};
    if (field == -1)
        return formatCount(entry + 1);
    return toQString(m_history.current().entry(entry).text(field));
}

int WordListView::cellImage(int row, int column) const {
    const int field = shownField(column);
    if (field < 0)
        return -1;
    if (row == m_insertionRow)
        return editorImages::kNewEntry;
    const int entry = rowToEntry(row);
    if (field == 2 || entry < 0 || entry >= count())
        return -1;
    return m_history.current().isFlagged(field, entry) ? editorImages::kFlagged
                                                       : editorImages::kUnflagged;
}

bool WordListView::cellTextCentred(int row, int column) const {
    const int field = shownField(column);
    return row == m_insertionRow && field >= 0 && m_pendingText[field].isEmpty();
}

bool WordListView::isFixedCell(int, int column) const {
    return shownField(column) == -1;
}

bool WordListView::isCellEditable(int row, int column) const {
    const int field = shownField(column);
    return field >= 0 && (row == m_insertionRow || rowToEntry(row) < count());
}

bool WordListView::currentColumnChanging(int newColumn) {
    return shownField(newColumn) >= 0;
}

// ---- Selection ----

int WordListView::selectedEntryCount() const {
    int n = m_list->selectedRowCount();
    if (m_insertionRow < m_list->rowCount() && m_list->isRowSelected(m_insertionRow))
        --n;
    return n;
}

std::vector<int> WordListView::selectedEntries() const {
    std::vector<int> entries;
    const int n = count();
    for (const auto& [first, last] : m_list->selectedRanges()) {
        for (int row = first; row <= last; ++row) {
            const int entry = rowToEntry(row);
            if (entry >= 0 && entry < n)
                entries.push_back(entry);
        }
    }
    return entries;
}

int WordListView::firstSelectedEntry() const {
    const auto ranges = m_list->selectedRanges();
    if (ranges.empty())
        return -1;
    int row = ranges.front().first;
    if (row == m_insertionRow) {
        if (row < ranges.front().second)
            ++row;
        else if (ranges.size() > 1)
            row = ranges[1].first;
        else
            return -1;
    }
    return rowToEntry(row);
}

int WordListView::currentField() const {
    return columnToField(m_list->currentColumn());
}

void WordListView::selectRow(int row, bool ensureVisible) {
    if (row < 0 || row >= m_list->rowCount()) {
        m_list->clearRowSelection();
        return;
    }
    m_list->setSelectionMark(row);
    m_list->selectRanges({{row, row}});
    if (ensureVisible)
        m_list->ensureRowVisible(row);
}

void WordListView::selectEntry(int entry) {
    if (entry < 0)
        m_list->clearRowSelection();
    else
        selectRow(entryToRow(entry), true);
}

void WordListView::selectEntries(std::span<const int> entries) {
    std::vector<int> sorted(entries.begin(), entries.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::pair<int, int>> runs;
    for (int entry : sorted) {
        if (!runs.empty() && entry <= runs.back().second + 1)
            runs.back().second = std::max(runs.back().second, entry);
        else
            runs.emplace_back(entry, entry);
    }
    selectRuns(runs, entries.empty() ? -1 : entries.front());
}

void WordListView::selectEntryRuns(std::span<const std::pair<int, int>> runs) {
    selectRuns(runs, runs.empty() ? -1 : runs.front().first);
}

void WordListView::selectEntryRange(int first, int last) {
    std::vector<std::pair<int, int>> runs;
    if (first <= last)
        runs.emplace_back(first, last);
    selectEntryRuns(runs);
}

void WordListView::selectRuns(std::span<const std::pair<int, int>> runs, int shownEntry) {
    setSelectionUpdatesSuspended(true);
    std::vector<std::pair<int, int>> rows;
    rows.reserve(runs.size() + 1);
    for (const auto& [first, last] : runs) {
        // The insertion row between two entries splits their run.
        if (first < m_insertionRow && last >= m_insertionRow) {
            rows.emplace_back(first, m_insertionRow - 1);
            rows.emplace_back(m_insertionRow + 1, last + 1);
        } else {
            rows.emplace_back(entryToRow(first), entryToRow(last));
        }
    }
    m_list->selectRanges(rows);
    const int top = m_list->topIndex();
    const int bottom = top + m_list->countPerPage();
    const bool visible = std::any_of(rows.begin(), rows.end(), [&](const auto& range) {
        return range.first <= bottom && range.second >= top;
    });
    if (!visible && shownEntry >= 0)
        m_list->ensureRowVisible(entryToRow(shownEntry));
    setSelectionUpdatesSuspended(false);
}

void WordListView::setSelectionUpdatesSuspended(bool suspended) {
    const bool wasSuspended = m_selectionUpdatesSuspended;
    m_selectionUpdatesSuspended = suspended;
    if (wasSuspended && !suspended)
        onSelectionChanged();
}

void WordListView::listSelectionChanged() {
    if (!m_selectionUpdatesSuspended)
        onSelectionChanged();
}

// ---- Insertion row and redrawing ----

void WordListView::clampInsertionRow() {
    m_insertionRow = std::clamp(m_insertionRow, 0, count());
}

void WordListView::setInsertionRow(int row) {
    m_insertionRow = row;
    clampInsertionRow();
    m_list->redrawRows(-1, -1);
}

void WordListView::moveInsertionRow(int delta) {
    setInsertionRow(m_insertionRow + delta);
}

void WordListView::redrawRows(int first, int last) {
    if (m_list->rowCount() == count() + 1) {
        clampInsertionRow();
        if (first == -1 && last == -1)
            m_list->redrawRows(-1, -1);
        else
            m_list->redrawRows(entryToRow(first), entryToRow(last == -1 ? first : last));
    } else {
        m_list->setRowCount(count() + 1);
        clampInsertionRow();
        m_list->redrawRows(-1, -1);
    }
}

void WordListView::refreshAll() {
    refreshColumns();
    redrawRows(-1, -1);
    m_host.updateTitleMark();
    showStatus();
}

// ---- Columns, labels and layout ----

void WordListView::refreshColumns() {
    const EditorSettings& editor = m_settings.editor;
    const int wanted = 2 + (editor.showWordNumber ? 1 : 0) + (editor.showNotes ? 1 : 0);
    bool changed = false;
    while (m_list->columnCount() < wanted) {
        m_list->insertColumn(0, QStringLiteral("."));
        changed = true;
    }
    while (m_list->columnCount() > wanted) {
        m_list->deleteColumn(0);
        changed = true;
    }

    QStringList headers;
    if (editor.showWordNumber)
        headers << stringText(strings::kNumberHeader, m_resources);
    headers << languageName(0) << languageName(1);
    if (editor.showNotes)
        headers << stringText(strings::kNoteHeader, m_resources);
    for (int column = 0; column < headers.size(); ++column)
        m_list->setColumnHeader(column, headers[column].trimmed());

    const int current = m_list->currentColumn();
    if (current < 0 || current >= wanted || (current == 0 && editor.showWordNumber))
        m_list->setCurrentColumn(fieldToColumn(0));

    updateLabels();
    if (changed)
        setColumnWidths();
}

int WordListView::numberColumnWidth() const {
    if (!m_settings.editor.showWordNumber)
        return 0;
    return m_list->contentsWidth(0, count() > 0 ? formatCount(count()) : QString());
}

void WordListView::setColumnWidths() {
    const EditorSettings& editor = m_settings.editor;
    if (m_list->columnCount() != 2 + (editor.showWordNumber ? 1 : 0) + (editor.showNotes ? 1 : 0))
        return;
    m_list->setUpdatesEnabled(false);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int available = m_list->width() - scrollBar - 10;
    const int n = 2 + (editor.showNotes ? 1 : 0);
    int used = 0;
    if (editor.showWordNumber) {
        used = numberColumnWidth();
        m_list->setColumnWidth(0, used);
    }
    const int each = std::max(1, (available - used - 16) / n);
    for (int field = 0; field < n; ++field)
        m_list->setColumnWidth(fieldToColumn(field), each + (field == 0 ? 16 : 0));
    m_list->setUpdatesEnabled(true);
}

void WordListView::growNumberColumn() {
    if (!m_settings.editor.showWordNumber || m_list->columnCount() == 0)
        return;
    const int previous = m_list->columnWidth(0);
    m_list->setColumnWidth(0, std::max(previous, numberColumnWidth()));
}

QString WordListView::formattedLabel(int index, const QString& value, bool mnemonic) const {
    return fillPlaceholders(m_labelTemplate[index], {mnemonic ? escapeMnemonics(value) : value});
}

void WordListView::updateLabels() {
    QString comments = toQString(m_history.current().comments());
    comments.replace(QLatin1String("\r\n"), QLatin1String(" "));
    comments.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_topLabelText[0] = formattedLabel(2, toQString(m_history.current().author()), false);
    m_topLabelText[1] = formattedLabel(3, comments, false);
    m_languageLabel[0]->setText(formattedLabel(0, languageName(0), true));
    m_languageLabel[1]->setText(formattedLabel(1, languageName(1), true));

    m_labelWidth = 0;
    for (QLabel* label : {m_languageLabel[0], m_languageLabel[1], m_noteLabel})
        m_labelWidth = std::max(
            m_labelWidth, label->fontMetrics()
                                  .size(Qt::TextShowMnemonic | Qt::TextSingleLine, label->text())
                                  .width() +
                              2 * label->margin() + 2);
    layoutControls();
}

void WordListView::elideTopLabels() {
    QLabel* labels[2] = {m_authorLabel, m_commentsLabel};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = labels[i];
        const QString shown =
            label->fontMetrics().elidedText(m_topLabelText[i], Qt::ElideRight, label->width());
        label->setText(shown);
        label->setToolTip(shown == m_topLabelText[i] ? QString() : m_topLabelText[i]);
    }
}

void WordListView::setEditFieldsShown(bool shown) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_languageLabel[0], m_languageLabel[1], m_noteLabel, m_edit[0], m_edit[1], m_edit[2],
             m_newEntryButton, m_commitButton}) {
        widget->setEnabled(shown);
        widget->setVisible(shown);
    }
}

void WordListView::layoutControls() {
    const int W = width();
    const int H = height();
    // The template's margins are 7 and 4 dialog units: quarters of the average
    // character width and eighths of the line height.
    const QFontMetrics metrics = fontMetrics();
    const double unitX = metrics.horizontalAdvance(QStringLiteral(
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                         52.0 / 4.0;
    const double unitY = metrics.height() / 8.0;
    const int mx = static_cast<int>(std::lround(7 * unitX));
    const int my = static_cast<int>(std::lround(4 * unitY));

    const int half = std::max(0, (W - 3 * mx) / 2);
    const int topHeight = m_authorLabel->sizeHint().height();
    m_authorLabel->setGeometry(mx, my, half, topHeight);
    m_commentsLabel->setGeometry(2 * mx + half, my, half, topHeight);
    elideTopLabels();

    const bool shown = m_settings.editor.showEditFields;
    setEditFieldsShown(shown);

    const int listTop = my + topHeight + my / 2;
    int listBottom = H - my;
    if (shown) {
        const int buttonWidth = std::max(
            {buttonSize(*m_commitButton, stringText(strings::kAddText, m_resources)).width(),
             buttonSize(*m_commitButton, stringText(strings::kChangeText, m_resources)).width(),
             buttonSize(*m_newEntryButton, m_newEntryButton->text()).width(),
             static_cast<int>(std::lround(50 * unitX))});
        const int buttonHeight =
            std::max(m_commitButton->sizeHint().height(), m_newEntryButton->sizeHint().height());
        const int fieldHeight = m_edit[0]->sizeHint().height();
        const int buttonX = W - buttonWidth - mx;
        const int fieldX = m_labelWidth + 2 * mx;
        const int fieldWidth =
            std::max(0, static_cast<int>(W - buttonWidth - m_labelWidth - 3.5 * mx));

        int bottoms[3];
        bottoms[2] = H - my;
        bottoms[1] = bottoms[2] - fieldHeight - my;
        bottoms[0] = bottoms[1] - fieldHeight - my;
        QLabel* labels[3] = {m_languageLabel[0], m_languageLabel[1], m_noteLabel};
        for (int field = 0; field < 3; ++field) {
            m_edit[field]->setGeometry(fieldX, bottoms[field] - fieldHeight, fieldWidth,
                                       fieldHeight);
            const int labelHeight = labels[field]->sizeHint().height();
            const int labelBottom =
                bottoms[field] - static_cast<int>(std::lround(0.7 * (fieldHeight - labelHeight)));
            labels[field]->setGeometry(mx, labelBottom - labelHeight, m_labelWidth, labelHeight);
        }
        m_newEntryButton->setGeometry(buttonX, bottoms[0] - buttonHeight, buttonWidth,
                                      buttonHeight);
        m_commitButton->setGeometry(buttonX, bottoms[1] - buttonHeight, buttonWidth, buttonHeight);
        listBottom = bottoms[0] - fieldHeight - static_cast<int>(std::lround(1.5 * my));
    } else {
        // The focus leaves the hidden fields for the list; another window keeps its own.
        QWidget* focus = QApplication::focusWidget();
        if (isVisible() && focus && isAncestorOf(focus) && focus != m_list &&
            !m_list->isAncestorOf(focus))
            m_list->setFocus(Qt::OtherFocusReason);
    }
    m_list->setGeometry(mx, listTop, std::max(0, W - 2 * mx), std::max(0, listBottom - listTop));
}

namespace {

// The field of Alt+1, Alt+2 or Alt+3, the mnemonics of the field labels; -1 for any
// other key.
int mnemonicField(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return -1;
    const int k = key.key();
    return k >= Qt::Key_1 && k <= Qt::Key_3 ? k - Qt::Key_1 : -1;
}

} // namespace

void WordListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutControls();
}

void WordListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_setUp)
        updateLabels();
}

bool WordListView::eventFilter(QObject* watched, QEvent* event) {
    if (takeFieldMnemonic(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            if (watched == control(kLabelIds[i])) {
                m_host.openDocumentProperties(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool WordListView::takeFieldMnemonic(QObject* watched, QEvent* event) {
    // The quizzes have Alt+1 to Alt+9 too; while the fields are shown their labels'
    // keys win, or Qt finds the two ambiguous and does neither. Taken before the
    // focused widget sees the key, as a line edit would type the digit.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::ShortcutOverride) ||
        !m_settings.editor.showEditFields || !watched->isWidgetType() ||
        !isAncestorOf(static_cast<QWidget*>(watched)))
        return false;
    const int field = mnemonicField(*static_cast<QKeyEvent*>(event));
    if (field < 0)
        return false;
    if (press)
        m_edit[field]->setFocus(Qt::ShortcutFocusReason);
    event->accept();
    return true;
}

// ---- Status and the edit fields ----

void WordListView::showStatus(const QString& statusText) {
    m_host.setStatusText(statusText);
}

void WordListView::showStatus() {
    const long long n = count();
    // Both languages in one walk: the status is rebuilt on every selection change.
    long long flagged[2] = {0, 0};
    m_history.current().forEachEntry([&](int, const WordEntry& e) {
        flagged[0] += e.isFlagged(0) ? 1 : 0;
        flagged[1] += e.isFlagged(1) ? 1 : 0;
    });
    const QString summary = fillPlaceholders(
        stringText(strings::kSummaryStatus, m_resources),
        {formatCount(n), formatCount(flagged[0]), formatCount(percentage(flagged[0], n)),
         languageName(0), formatCount(flagged[1]), formatCount(percentage(flagged[1], n)),
         languageName(1)});
    const int selected = m_list->selectedRowCount();
    if (selected == 0) {
        showStatus(summary);
    } else if (selected == 1) {
        const int row = m_list->selectedRanges().front().first;
        if (row == m_insertionRow)
            showStatus(stringText(strings::kInsertionStatus, m_resources));
        else
            showStatus(fillPlaceholders(stringText(strings::kEntryStatus, m_resources),
                                        {formatCount(rowToEntry(row) + 1), summary}));
    } else {
        showStatus(fillPlaceholders(stringText(strings::kSelectionStatus, m_resources),
                                    {formatCount(selectedEntryCount()), summary}));
    }
}

void WordListView::onSelectionChanged() {
    const int entry = firstSelectedEntry();
    if (entry == -1) {
        setCommitMode(false);
        clearEditFields();
        showStatus();
        return;
    }
    if (entry >= count()) {
        refreshAll();
        return;
    }
    const WordEntry& e = m_history.current().entry(entry);
    for (int field = 0; field < 3; ++field)
        m_edit[field]->setText(toQString(e.text(field)));
    setCommitMode(true);
    showStatus();
}

void WordListView::reloadEditFields() {
    if (m_changeMode || firstSelectedEntry() >= 0)
        onSelectionChanged();
}

void WordListView::setCommitMode(bool change) {
    m_changeMode = change;
    m_commitButton->setText(
        stringText(change ? strings::kChangeText : strings::kAddText, m_resources));
    m_commitButton->setIcon(
        editorImages::buttonIcon(change ? bitmaps::kChangeButton : bitmaps::kAddButton));
}

void WordListView::clearEditFields() {
    // setText, unlike clear(), leaves no undo step: Ctrl+Z in an emptied field must
    // not bring back the word of the entry just added.
    for (QLineEdit* edit : m_edit)
        edit->setText(QString());
}

void WordListView::startNewEntry() {
    m_list->clearRowSelection();
    clearEditFields();
    setCommitMode(false);
    if (m_settings.editor.showEditFields)
        m_edit[m_settings.editor.lang1first ? 0 : 1]->setFocus(Qt::OtherFocusReason);
    showStatus();
}

void WordListView::helpCommand() {
    openHelpPage(this, stringText(strings::kHelpFile, m_resources),
                 stringText(strings::kHelpFailed, m_resources));
}

// ---- Mouse and keys on the list ----

void WordListView::toggleFlag(int entry, int language) {
    const int entries[1] = {entry};
    m_history.setFlags(language, entries, FlagMode::Toggle);
    redrawRows(entry, entry);
    m_host.updateTitleMark();
    showStatus();
}

void WordListView::cellClicked(int row, int column, bool onImage) {
    const int field = shownField(column);
    const int entry = rowToEntry(row);
    if (onImage && (field == 0 || field == 1) && entry >= 0 && entry < count())
        toggleFlag(entry, field);
    if (field >= 0)
        m_list->setCurrentColumn(column);
}

void WordListView::cellDoubleClicked(int row, int column, Qt::KeyboardModifiers modifiers) {
    const int field = shownField(column);
    if (field == -2)
        return;
    if (field == -1 || (modifiers & Qt::ShiftModifier)) {
        setInsertionRow(row);
        onSelectionChanged();
    } else {
        m_list->beginEdit(row, column);
    }
}

void WordListView::cellRightClicked(int, int, const QPoint& globalPos) {
    m_host.showRowContextMenu(globalPos);
}

void WordListView::contextMenuKey() {
    const auto ranges = m_list->selectedRanges();
    const int column = m_list->currentColumn();
    if (ranges.empty() || column < 0)
        return;
    const int mark = m_list->selectionMark();
    const int row = mark >= 0 && m_list->isRowSelected(mark) ? mark : ranges.front().first;
    m_list->ensureRowVisible(row);
    const QRect cell = m_list->visualRect(m_list->model()->index(row, column));
    m_host.showRowContextMenu(
        m_list->viewport()->mapToGlobal(QPoint(cell.left(), cell.center().y())));
}

bool WordListView::listKeyPressed(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int language = currentField();
        if (language != 0 && language != 1)
            return false;
        const std::vector<int> entries = selectedEntries();
        if (!entries.empty()) {
            m_history.setFlags(language, entries, FlagMode::Toggle);
            m_list->redrawRows(-1, -1);
            m_host.updateTitleMark();
            showStatus();
        }
        return true;
    }
    return false;
}

void WordListView::columnClicked(int column) {
    // The number column's header shuffles.
    const int field = shownField(column);
    if (field != -2)
        sortByField(field);
}

int WordListView::findItem(const QString& typed, int startRow) {
    const int field = currentField();
    const int searchField = field == 0 || field == 1 ? field : -1;
    const int start = startRow > m_insertionRow ? startRow - 1 : startRow;
    const int entry = m_history.current().findPrefix(typed.toStdU16String(), start, searchField);
    return entry < 0 ? -1 : entryToRow(entry);
}

// ---- In-place editing ----

void WordListView::beginLabelEdit(int row, int column, QString& editText) {
    const int field = shownField(column);
    if (row == m_insertionRow && field >= 0 && m_pendingText[field].isEmpty())
        editText.clear();
}

void WordListView::endLabelEdit(int row, int column, const std::optional<QString>& edited) {
    if (!edited)
        return;
    const int field = shownField(column);
    if (field < 0)
        return;
    std::u16string text = edited->trimmed().toStdU16String();
    if (text.empty() && field <= 1)
        return;
    const EditorSettings& editor = m_settings.editor;

    if (row != m_insertionRow) {
        const int entry = rowToEntry(row);
        if (entry < 0 || entry >= count())
            return;
        if (field <= 1)
            synonymFormatCheck(text);
        const int duplicate = m_history.changeField(text, field, entry, editor.duplicateWarning);
        redrawRows(entry, entry);
        m_host.updateTitleMark();
        if (firstSelectedEntry() == entry)
            onSelectionChanged();
        if (duplicateWarning(duplicate))
            selectEntry(duplicate);
        return;
    }

    m_pendingText[field] = QString::fromStdU16String(text);
    for (int word = 0; word < 2; ++word)
        m_pendingText[word] = toQString(normalizeWordText(m_pendingText[word].toStdU16String()));
    int next = -1;
    if (m_pendingText[0].isEmpty() && m_pendingText[1].isEmpty())
        next = editor.lang1first ? 0 : 1;
    else if (m_pendingText[0].isEmpty())
        next = 0;
    else if (m_pendingText[1].isEmpty())
        next = 1;
    else if (editor.showNotes && field != 2 && m_pendingText[2].isEmpty())
        next = 2;

    int editRow = m_insertionRow;
    if (next == -1) {
        std::u16string words[2] = {m_pendingText[0].toStdU16String(),
                                   m_pendingText[1].toStdU16String()};
        synonymFormatCheck(words[0]);
        synonymFormatCheck(words[1]);
        const int duplicate =
            addEntryAtInsertionRow(words[0], words[1], m_pendingText[2].toStdU16String());
        for (QString& pending : m_pendingText)
            pending.clear();
        if (duplicateWarning(duplicate)) {
            selectEntry(duplicate);
        } else {
            next = editor.lang1first ? 0 : 1;
            editRow = m_insertionRow;
        }
    } else {
        m_list->redrawRows(row, row);
    }
    if (next == -1)
        return;
    // The keyboard goes on with the row of the next field, which after an added entry
    // is the new-entry row one further down; Enter also opens that field.
    const WordTable::EndKey key = m_list->lastEndKey();
    if (key == WordTable::EndKey::Enter || key == WordTable::EndKey::Tab)
        selectRow(editRow, true);
    if (key == WordTable::EndKey::Enter)
        m_list->beginEdit(editRow, fieldToColumn(next));
}

int WordListView::addEntryAtInsertionRow(const std::u16string& word1, const std::u16string& word2,
                                         const std::u16string& note) {
    const EditorSettings& editor = m_settings.editor;
    AddEntryOptions options{.flag1 = editor.newwordflag,
                            .flag2 = editor.newwordflag,
                            .checkDuplicate = editor.duplicateWarning,
                            .insertAt = m_insertionRow};
    if (editor.sortNewWords) {
        options.keepSorted = sortOrder(editor);
    }
    const int duplicate = m_history.edit().addEntry(word1, word2, note, options);
    const int row = m_insertionRow;
    moveInsertionRow(1);
    redrawRows(row, row + 1);
    growNumberColumn();
    m_host.updateTitleMark();
    showStatus();
    return duplicate;
}

void WordListView::synonymFormatCheck(std::u16string& word) {
    if (!m_settings.editor.synonymWarning || word.find_first_of(u",()") == std::u16string::npos)
        return;
    std::u16string candidate = word;
    int depth = 0;
    for (char16_t& c : candidate) {
        if (c == u'(')
            c = u'[';
        else if (c == u')')
            c = u']';
        if (c == u'[')
            ++depth;
        else if (c == u']')
            depth = std::max(0, depth - 1);
        else if (c == u'*')
            depth = 0;
        else if (c == u',' && depth == 0)
            c = u'*';
    }
    if (candidate == word)
        return;
    const std::u16string offered = normalizeWordText(candidate);
    if (ask(this,
            fillPlaceholders(stringText(strings::kSynonymQuestion, m_resources),
                             {toQString(offered)}),
            MessageButtons::YesNo, MessageIcon::Information) == MessageAnswer::Yes)
        word = offered;
}

bool WordListView::duplicateWarning(int duplicate) {
    if (!m_settings.editor.duplicateWarning || duplicate < 0 || duplicate >= count())
        return false;
    const int row = entryToRow(duplicate);
    m_list->ensureRowVisible(row);
    m_list->setHotRow(row);
    const MessageAnswer answer =
        ask(this,
            fillPlaceholders(stringText(strings::kDuplicateQuestion, m_resources),
                             {formatCount(duplicate + 1)}),
            MessageButtons::YesNo, MessageIcon::Question);
    m_list->setHotRow(-1);
    return answer == MessageAnswer::Yes;
}

void WordListView::editorLostFocus(QWidget* newFocus) {
    if (!m_host.isSpecialCharactersWindow(newFocus))
        m_list->endEdit(true);
}

void WordListView::commitEntry() {
    const EditorSettings& editor = m_settings.editor;
    std::u16string words[2] = {normalizeWordText(m_edit[0]->text().toStdU16String()),
                               normalizeWordText(m_edit[1]->text().toStdU16String())};
    const std::u16string note = m_edit[2]->text().toStdU16String();
    // A missing word only moves the focus to its field.
    if (words[0].empty() || words[1].empty()) {
        const int missing = words[0].empty() && words[1].empty() ? (editor.lang1first ? 0 : 1)
                            : words[0].empty()                   ? 0
                                                                 : 1;
        m_edit[missing]->setFocus(Qt::OtherFocusReason);
        return;
    }
    synonymFormatCheck(words[0]);
    synonymFormatCheck(words[1]);
    if (!note.empty() && !editor.showNotes)
        toggleShowNotes();
    if (firstSelectedEntry() == -1)
        m_changeMode = false;

    if (!m_changeMode) {
        const int duplicate = addEntryAtInsertionRow(words[0], words[1], note);
        if (duplicateWarning(duplicate)) {
            selectEntry(duplicate);
        } else {
            m_list->ensureRowVisible(m_insertionRow);
            startNewEntry();
        }
        return;
    }
    const int entry = firstSelectedEntry();
    const int duplicate =
        m_history.changeEntry(words[0], words[1], note, entry, editor.duplicateWarning);
    redrawRows(entry, entry);
    m_host.updateTitleMark();
    if (duplicateWarning(duplicate))
        selectEntry(duplicate);
    else if (entry == count() - 1)
        startNewEntry();
    else
        selectEntry(entry + 1);
}

void WordListView::toggleShowWordNumber() {
    m_list->endEdit(false);
    {
        const WaitCursor wait;
        m_settings.editor.showWordNumber = !m_settings.editor.showWordNumber;
        m_list->setCurrentColumn(fieldToColumn(0));
        redrawRows(-1, -1);
        refreshColumns();
    }
}

void WordListView::toggleShowNotes() {
    m_list->endEdit(false);
    {
        const WaitCursor wait;
        m_settings.editor.showNotes = !m_settings.editor.showNotes;
        m_list->setCurrentColumn(fieldToColumn(0));
        redrawRows(-1, -1);
        refreshColumns();
    }
}

void WordListView::toggleShowEditFields() {
    m_list->endEdit(false);
    m_settings.editor.showEditFields = !m_settings.editor.showEditFields;
    layoutControls();
}

void WordListView::sortByField(int field) {
    m_list->endEdit(true);
    // Sorted on a worker from a snapshot, which shares the entries, and then made the
    // new state, one undo step as before.
    WordList sorted = m_history.current();
    const EditorSettings& editor = m_settings.editor;
    m_host.runWhileBusy([&] {
        if (field < 0)
            sorted.shuffle();
        else
            sorted.sort(field, sortOrder(editor));
    });
    m_history.edit() = std::move(sorted);
    selectRow(m_insertionRow, false);
    redrawRows(-1, -1);
    m_host.updateTitleMark();
}

} // namespace lexicor
