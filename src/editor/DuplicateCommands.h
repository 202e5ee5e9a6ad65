#pragma once

#include <QString>

#include "model/DuplicateWalk.h"

class QWidget;

namespace lexicor {

class ViewHost;
class WordListView;
class Resources;
class WordListHistory;
struct EditorSettings;

// Where "Find duplicates" continues: the language and first entry of the pair it
// reported last. It lives for the whole run, across documents; a position past the
// end of a smaller glossary makes the walk start over.
struct DuplicateCursor {
    int language = 0;
    int entry = 0;
};

// The duplicate commands of the view: walking the pairs and selecting one, making
// one entry of the selection, and merging every duplicate at once.
class DuplicateCommands {
public:
    DuplicateCommands(WordListView& view, WordListHistory& history, const EditorSettings& settings,
                      const Resources& resources);

    // Asks about one pair after another, from where the last walk stopped, until the
    // user selects one, cancels, or the walk comes back to its first pair.
    void findDuplicates();
    // Joins the words of the selected entries into the first one.
    void mergeSelected();
    // Merges every duplicate; asks first when that is slow or cannot be undone.
    void mergeAllDuplicatesCommand();

    const DuplicateCursor& duplicateCursor() const { return m_cursor; }

private:
    WordListView& m_view;
    WordListHistory& m_history;
    const EditorSettings& m_settings;
    const Resources& m_resources;
    DuplicateCursor m_cursor;
    // Kept from one press of the command to the next while the glossary is unchanged.
    DuplicateWalk m_walk;
};

// The first step of a quiz start: when the settings ask for it and the glossary is
// small enough, looks for duplicates and asks whether to start anyway. Returns
// whether the quiz goes on. Leaves the cursor of findDuplicates alone. The look runs
// under the busy state of host.
bool checkDuplicatesBeforeQuiz(const WordListHistory& history, const EditorSettings& settings,
                               const Resources& resources, QWidget* owner, ViewHost& host);

} // namespace lexicor
