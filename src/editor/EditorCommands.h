#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>

#include "model/WordList.h"

class QLineEdit;

namespace lexicor {

class AppSettings;
class WordListView;
class ReadAloud;
class Resources;
class ViewHost;
class WordListHistory;

// The editing commands of the word list view that select, delete, move, flag and
// sort entries, and the ones that act on the edit field with the focus. Each run
// function carries out one command; the can... predicates are its enabling rule.
// Every change of the glossary goes through the history, so each is one undo step.
class EditorCommands : public QObject {
    Q_OBJECT

public:
    enum class Move { Up, Down, UpOneColumn, DownOneColumn, Right, Left };

    EditorCommands(WordListView& view, WordListHistory& history, AppSettings& settings,
                   const Resources& resources, ViewHost& host, QObject* parent = nullptr);
    ~EditorCommands() override;

    // The line edit with the keyboard focus (an edit field or the list's in-place
    // editor), or null: "edit focus".
    static QLineEdit* focusedEdit();

    bool canUndo() const;
    void undo();
    bool canRedo() const;
    void redo();

    // Cut and Delete (and Copy): entries selected and no edit focus, or edit focus
    // with text selected.
    bool canCutOrDelete() const;
    // Without edit focus, `copyAllColumns` puts the selected entries on the clipboard;
    // when it reports failure nothing is deleted.
    void cut(const std::function<bool()>& copyAllColumns);
    void deleteSelection();

    void selectAll();
    void invertSelection();

    bool canSetFlags() const;
    void setFlags(FlagMode mode);

    bool canMove() const;
    void move(Move direction);

    // Exactly one row selected, the new-entry row counting.
    bool canPlaceInsertionPoint() const;
    void placeInsertionPoint();

    // Read aloud: the selected text of the focused word field (all of it when nothing
    // is selected), otherwise the word in the current cell, in its column's language.
    bool canReadAloud() const;
    void readAloud();

    bool canInsertInEdit() const { return focusedEdit() != nullptr; }
    void insertSynonym();
    void insertComment();

    // step -1 for the previous row, +1 for the next; both wrap around.
    void goToRow(int step);

    bool canSort() const;
    // field 0, 1 or 2; -1 shuffles.
    void sort(int field);

private:
    struct SpokenWord {
        std::u16string text;
        int language = -1;
    };
    SpokenWord wordToRead() const;
    // Undo or redo, then the list shown again.
    void stepHistory(const std::function<void()>& step);

    WordListView& m_view;
    WordListHistory& m_history;
    AppSettings& m_settings;
    const Resources& m_resources;
    ViewHost& m_host;
    std::unique_ptr<ReadAloud> m_readAloud;
};

} // namespace lexicor
