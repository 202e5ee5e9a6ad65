#include "editor/DuplicateCommands.h"

#include <optional>
#include <vector>

#include "editor/TextFormat.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "platform/Prompter.h"
#include "platform/QtText.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/FormatCount.h"
#include "support/WindowTexts.h"

namespace lexicor {
namespace {

// Below this many entries merging everything is quick enough to start unasked.
constexpr int kMergeAllAskFrom = 400;

struct Pair {
    int language = 0;
    int first = 0;
    int second = 0;
};

std::optional<Pair> nextPair(DuplicateWalk& walk, const WordListHistory& history,
                             DuplicateCursor& cursor, ViewHost& host) {
    Pair pair;
    bool found = false;
    // The first step on a changed glossary builds the walk's index, which takes a big
    // glossary long enough to freeze the window; nothing can change the list meanwhile.
    host.runWhileBusy([&] {
        found = walk.next(history.current(), &pair.language, &pair.first, &pair.second,
                          cursor.language, cursor.entry);
    });
    if (!found)
        return std::nullopt;
    cursor = {pair.language, pair.first};
    return pair;
}

} // namespace

DuplicateCommands::DuplicateCommands(WordListView& view, WordListHistory& history,
                                     const EditorSettings& settings, const Resources& resources)
    : m_view(view), m_history(history), m_settings(settings), m_resources(resources) {}

void DuplicateCommands::findDuplicates() {
    std::optional<Pair> pair = nextPair(m_walk, m_history, m_cursor, m_view.host());
    if (!pair) {
        showMessage(&m_view, stringText(strings::kNoDuplicates, m_resources),
                    MessageIcon::Information);
        return;
    }
    const Pair start = *pair;
    // Every position of the walk is visited once per language before it repeats, so
    // the walk is back at its start after at most this many pairs.
    const int maxPairs = 2 * m_history.current().count() + 1;
    for (int asked = 0; asked < maxPairs; ++asked) {
        const QString question =
            fillPlaceholders(stringText(strings::kPairQuestion, m_resources),
                             {toQString(m_history.current().languageName(pair->language)),
                              formatCount(pair->first + 1), formatCount(pair->second + 1),
                              toQString(m_history.current().word(pair->first, pair->language)),
                              toQString(m_history.current().word(pair->second, pair->language))});
        switch (ask(&m_view, question, MessageButtons::YesNoCancel, MessageIcon::Question)) {
        case MessageAnswer::Yes: {
            m_view.selectEntry(pair->first);
            const int entries[2] = {pair->first, pair->second};
            m_view.selectEntries(entries);
            m_view.list().ensureRowVisible(m_view.entryToRow(pair->second));
            return;
        }
        case MessageAnswer::No:
            break;
        case MessageAnswer::Cancel:
        case MessageAnswer::Ok:
        case MessageAnswer::Retry:
        case MessageAnswer::Abort:
        case MessageAnswer::Ignore:
            return;
        }
        pair = nextPair(m_walk, m_history, m_cursor, m_view.host());
        // The language is not compared: the same two entries met through the other
        // language end the walk too.
        if (!pair || (pair->first == start.first && pair->second == start.second))
            break;
    }
    showMessage(&m_view, stringText(strings::kAllChecked, m_resources), MessageIcon::Information);
}

void DuplicateCommands::mergeSelected() {
    const std::vector<int> selected = m_view.selectedEntries();
    if (selected.empty())
        return;
    const int insertion = m_view.insertionRow();
    if (selected.size() > 1)
        m_history.edit().mergeEntries(selected.front(), std::span<const int>(selected).subspan(1));
    // The merged-away entries that stood before the new-entry row take it up with them.
    int removedBefore = 0;
    for (std::size_t i = 1; i < selected.size(); ++i)
        removedBefore += selected[i] < insertion ? 1 : 0;
    m_view.refreshAll();
    m_view.setInsertionRow(insertion - removedBefore);
    m_view.selectEntry(selected.front());
}

void DuplicateCommands::mergeAllDuplicatesCommand() {
    if (m_history.current().count() >= kMergeAllAskFrom || m_settings.undoSize < 1) {
        if (ask(&m_view, stringText(strings::kMergeAllQuestion, m_resources), MessageButtons::YesNo,
                MessageIcon::Warning, MessageAnswer::No) != MessageAnswer::Yes)
            return;
    }
    // Merged on a worker from a snapshot, which shares the entries, and then made the
    // new state, one undo step as before.
    WordList result = m_history.current();
    int merged = 0;
    m_view.host().runWhileBusy([&] { merged = result.mergeAllDuplicates(); });
    m_history.edit() = std::move(result);
    m_view.refreshAll();
    m_view.reloadEditFields();
    if (merged == 0)
        showMessage(&m_view, stringText(strings::kNoDuplicates, m_resources),
                    MessageIcon::Information);
    else
        showMessage(&m_view,
                    fillPlaceholders(stringText(strings::kMergedReport, m_resources),
                                     {formatCount(merged)}),
                    MessageIcon::Information);
}

bool checkDuplicatesBeforeQuiz(const WordListHistory& history, const EditorSettings& settings,
                               const Resources& resources, QWidget* owner, ViewHost& host) {
    if (!settings.duplicateCheckBeforeQuiz ||
        settings.duplicateCheckBeforeQuizMax <= history.current().count())
        return true;
    // The limit may be set high enough for the look to take seconds.
    bool found = false;
    host.runWhileBusy(
        [&] { found = history.current().findNextDuplicatePair(nullptr, nullptr, nullptr, 0, 0); });
    if (!found)
        return true;
    return ask(owner, stringText(strings::kQuizDuplicatesQuestion, resources),
               MessageButtons::YesNoCancel, MessageIcon::Question,
               MessageAnswer::Cancel) == MessageAnswer::Yes;
}

} // namespace lexicor
