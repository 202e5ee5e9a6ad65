#include "editor/EditorCommands.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QLineEdit>

#include "editor/TextFormat.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/TextRules.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/ReadAloud.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

// The enabling rules run before every shortcut is matched, so they look at the
// selection's ranges as they stand and stop at the first answer instead of counting
// a selection that may hold many thousand rows.
bool anyEntrySelected(const WordListView& view) {
    const int insertionRow = view.insertionRow();
    const int rows = view.list().rowCount();
    for (const auto& [first, last] : view.list().selectedRanges()) {
        const int top = std::max(0, first);
        const int bottom = std::min(rows - 1, last);
        if (bottom > top || (bottom == top && top != insertionRow))
            return true;
    }
    return false;
}

bool oneRowSelected(const WordListView& view) {
    const auto& ranges = view.list().selectedRanges();
    return ranges.size() == 1 && ranges.front().first == ranges.front().second;
}

} // namespace

EditorCommands::EditorCommands(WordListView& view, WordListHistory& history, AppSettings& settings,
                               const Resources& resources, ViewHost& host, QObject* parent)
    : QObject(parent), m_view(view), m_history(history), m_settings(settings),
      m_resources(resources), m_host(host),
      m_readAloud(
          std::make_unique<ReadAloud>(settings.quiz.speechLanguages,
                                      [&host](const QString& note) { host.setStatusText(note); })) {
}

EditorCommands::~EditorCommands() = default;

// ---- Reading aloud ----

EditorCommands::SpokenWord EditorCommands::wordToRead() const {
    if (QLineEdit* edit = focusedEdit()) {
        int field = -1;
        if (edit == m_view.control(WordListView::kWord1Edit))
            field = 0;
        else if (edit == m_view.control(WordListView::kWord2Edit))
            field = 1;
        else if (edit == m_view.list().editor())
            field = m_view.columnToField(m_view.list().editColumn());
        const QString text = edit->hasSelectedText() ? edit->selectedText() : edit->text();
        return field == 0 || field == 1 ? SpokenWord{text.toStdU16String(), field} : SpokenWord{};
    }
    const int entry = m_view.rowToEntry(m_view.list().selectionMark());
    const int field = m_view.currentField();
    if (entry < 0 || entry >= m_history.current().count() || (field != 0 && field != 1))
        return {};
    return {std::u16string(m_history.current().word(entry, field)), field};
}

bool EditorCommands::canReadAloud() const {
    return ReadAloud::offered() && !wordToRead().text.empty();
}

void EditorCommands::readAloud() {
    const SpokenWord word = wordToRead();
    if (word.language >= 0)
        m_readAloud->read(word.text, m_history.current().languageName(word.language));
}

QLineEdit* EditorCommands::focusedEdit() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// ---- Undo and redo ----

bool EditorCommands::canUndo() const {
    if (QLineEdit* edit = focusedEdit())
        return edit->isUndoAvailable();
    return m_history.undoCount() > 0;
}

void EditorCommands::undo() {
    if (QLineEdit* edit = focusedEdit()) {
        edit->undo();
        return;
    }
    stepHistory([this] { m_history.undo(); });
}

bool EditorCommands::canRedo() const {
    return m_history.redoCount() > 0 && !focusedEdit();
}

void EditorCommands::redo() {
    stepHistory([this] { m_history.redo(); });
}

void EditorCommands::stepHistory(const std::function<void()>& step) {
    // A new-entry row at the end stays there: left at its old index it would land
    // among the restored entries, and sorting would keep it there.
    const bool atEnd = m_view.insertionRow() == m_history.current().count();
    step();
    // Placed before the refresh, so the status and the edit fields describe the rows
    // as they end up.
    if (atEnd)
        m_view.setInsertionRow(m_history.current().count());
    m_view.refreshAll();
    // Fields still showing the old words would write them back with the next change.
    m_view.reloadEditFields();
}

// ---- Cut and delete ----

bool EditorCommands::canCutOrDelete() const {
    if (QLineEdit* edit = focusedEdit())
        return edit->hasSelectedText();
    return anyEntrySelected(m_view);
}

void EditorCommands::cut(const std::function<bool()>& copyAllColumns) {
    if (QLineEdit* edit = focusedEdit()) {
        edit->cut();
        return;
    }
    // Deleting what could not be copied would lose it.
    if (m_view.selectedEntryCount() == 0 || !copyAllColumns || !copyAllColumns())
        return;
    deleteSelection();
}

void EditorCommands::deleteSelection() {
    if (QLineEdit* edit = focusedEdit()) {
        if (edit->hasSelectedText())
            edit->del();
        return;
    }
    const int n = m_view.selectedEntryCount();
    if (n == 0)
        return;
    if (ask(&m_view,
            fillPlaceholders(stringText(strings::kDeleteQuestion, m_resources), {formatCount(n)}),
            MessageButtons::YesNoCancel, MessageIcon::Warning) != MessageAnswer::Yes)
        return;
    const std::vector<int> entries = m_view.selectedEntries();
    const int insertionRow = m_view.insertionRow();
    const auto before = std::count_if(entries.begin(), entries.end(),
                                      [insertionRow](int entry) { return entry < insertionRow; });
    m_view.list().endEdit(false);
    m_history.edit().deleteEntries(entries);
    m_view.setInsertionRow(insertionRow - static_cast<int>(before));
    m_view.redrawRows(-1, -1);
    m_view.list().clearRowSelection();
    m_host.updateTitleMark();
    m_view.setCommitMode(false);
    m_view.showStatus();
}

// ---- Selection ----

void EditorCommands::selectAll() {
    WordTable& list = m_view.list();
    list.endEdit(true);
    m_view.setSelectionUpdatesSuspended(true);
    list.selectAllRows();
    // Resuming runs onSelectionChanged once.
    m_view.setSelectionUpdatesSuspended(false);
}

void EditorCommands::invertSelection() {
    WordTable& list = m_view.list();
    m_view.setSelectionUpdatesSuspended(true);
    std::vector<std::pair<int, int>> inverted;
    int next = 0;
    for (const auto& [first, last] : list.selectedRanges()) {
        if (first > next)
            inverted.emplace_back(next, first - 1);
        next = last + 1;
    }
    if (next < list.rowCount())
        inverted.emplace_back(next, list.rowCount() - 1);
    list.selectRanges(inverted);
    if (inverted.empty())
        m_view.setCommitMode(false);
    m_view.setSelectionUpdatesSuspended(false);
}

// ---- Flags ----

bool EditorCommands::canSetFlags() const {
    const int field = m_view.currentField();
    return (field == 0 || field == 1) && anyEntrySelected(m_view);
}

void EditorCommands::setFlags(FlagMode mode) {
    const int language = m_view.currentField();
    if (language != 0 && language != 1)
        return;
    const std::vector<int> entries = m_view.selectedEntries();
    if (entries.empty())
        return;
    m_history.setFlags(language, entries, mode);
    m_view.redrawRows(-1, -1);
    m_host.updateTitleMark();
    m_view.showStatus();
}

// ---- Moves ----

bool EditorCommands::canMove() const {
    return anyEntrySelected(m_view);
}

void EditorCommands::move(Move direction) {
    m_view.list().endEdit(true);
    std::vector<int> entries = m_view.selectedEntries();
    if (entries.empty())
        return;

    if (direction == Move::Right || direction == Move::Left) {
        const int from = m_view.currentField();
        const int to = from + (direction == Move::Right ? 1 : -1);
        const int highest = m_settings.editor.showNotes ? 2 : 1;
        if (from < 0 || from > highest || to < 0 || to > highest)
            return;
        m_history.edit().swapFieldsOfEntries(entries, true, true, from, to);
        // Setting the current column redraws the selected rows.
        m_view.list().setCurrentColumn(m_view.fieldToColumn(to));
        m_view.redrawRows(entries.front(), entries.back());
        m_host.updateTitleMark();
        // The fields show the swapped words, or the next change would swap them back.
        m_view.reloadEditFields();
        return;
    }

    const bool up = direction == Move::Up || direction == Move::UpOneColumn;
    if (up ? entries.front() == 0 : entries.back() == m_view.count() - 1)
        return;
    const bool oneColumn = direction == Move::UpOneColumn || direction == Move::DownOneColumn;
    const int field = oneColumn ? m_view.currentField() : -1;
    if (oneColumn && (field < 0 || field > 2))
        return;
    m_history.edit().moveEntries(entries, up, field);
    if (up)
        m_view.redrawRows(entries.front() - 1, entries.back());
    else
        m_view.redrawRows(entries.front(), entries.back() + 1);
    for (int& entry : entries)
        entry += up ? -1 : 1;
    m_view.selectEntries(entries);
    m_host.updateTitleMark();
}

// ---- Insertion point ----

bool EditorCommands::canPlaceInsertionPoint() const {
    return oneRowSelected(m_view);
}

void EditorCommands::placeInsertionPoint() {
    const int row = m_view.list().selectionMark();
    if (row < 0 || row >= m_view.list().rowCount())
        return;
    m_view.setInsertionRow(row);
    m_view.onSelectionChanged();
}

// ---- The edit field with the focus ----

void EditorCommands::insertSynonym() {
    QLineEdit* edit = focusedEdit();
    if (!edit)
        return;
    QString result = QString::fromStdU16String(normalizeWordText(edit->text().toStdU16String()));
    if (!result.isEmpty())
        result += QStringLiteral(" * ");
    // Replaced as one typed change, so the field's own undo takes it back.
    edit->selectAll();
    edit->insert(result);
    edit->end(false);
}

void EditorCommands::insertComment() {
    QLineEdit* edit = focusedEdit();
    if (!edit)
        return;
    if (edit->hasSelectedText()) {
        edit->insert(QLatin1Char('[') + edit->selectedText() + QLatin1Char(']'));
    } else {
        edit->insert(QStringLiteral("[]"));
        edit->cursorBackward(false);
    }
    edit->setFocus(Qt::OtherFocusReason);
}

// ---- Going through the rows ----

void EditorCommands::goToRow(int step) {
    WordTable& list = m_view.list();
    const int rows = list.rowCount();
    if (rows == 0)
        return;
    const auto ranges = list.selectedRanges();
    int row = (ranges.empty() ? -1 : ranges.front().first) + step;
    if (row >= rows)
        row = 0;
    else if (row < 0)
        row = rows - 1;
    list.endEdit(true);
    // Ending the edit may have added an entry, which moves every row after it.
    m_view.selectRow(std::min(row, list.rowCount() - 1), true);
}

// ---- Sorting ----

bool EditorCommands::canSort() const {
    return m_view.count() > 1;
}

void EditorCommands::sort(int field) {
    m_view.sortByField(field);
}

} // namespace lexicor
