#include "editor/EditorCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "ViewTestSupport.h"
#include "model/Random.h"

namespace lexicor::test {
namespace {

using Move = EditorCommands::Move;

const std::vector<Word> kFive = {
    {u"a", u"1"}, {u"b", u"2", u"", true}, {u"c", u"3"}, {u"d", u"4"}, {u"e", u"5", u"x"},
};

class EditorCommandsTest : public ViewFixture {
protected:
    EditorCommandsTest() { history.setUndoSize(20); }

    void openFive() {
        open(kFive);
        commands =
            std::make_unique<EditorCommands>(*view, history, settings, builtinResources(), host);
    }
    // The fields of every entry joined, as "a1 b2 ...", for one field.
    std::u16string column(int field) const {
        std::u16string result;
        for (int i = 0; i < history.current().count(); ++i) {
            result += i ? u" " : u"";
            result += history.current().entry(i).text(field);
        }
        return result;
    }
    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(view->control(id)); }
    void focusEdit(int id) {
        view->activateWindow();
        edit(id)->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        ASSERT_EQ(QApplication::focusWidget(), edit(id));
    }
    void focusList() {
        view->activateWindow();
        list().setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    std::unique_ptr<EditorCommands> commands;
};

TEST_F(EditorCommandsTest, DeleteAsksAndMovesTheNewEntryRowUpByTheEntriesBeforeIt) {
    struct Case {
        const char* name;
        int insertionRow;
        std::vector<int> entries;
        MessageAnswer answer;
        std::u16string left;
        int insertionRowAfter;
    };
    const Case cases[] = {
        {"two before", 5, {0, 2}, MessageAnswer::Yes, u"b d e", 3},
        {"one before one after", 2, {1, 3}, MessageAnswer::Yes, u"a c e", 1},
        {"all after", 0, {3, 4}, MessageAnswer::Yes, u"a b c", 0},
        {"no", 5, {0, 2}, MessageAnswer::No, u"a b c d e", 5},
        {"cancel", 5, {0, 2}, MessageAnswer::Cancel, u"a b c d e", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        view->setInsertionRow(c.insertionRow);
        view->selectEntries(c.entries);
        ASSERT_TRUE(commands->canCutOrDelete());
        const std::size_t asked = prompter.messages().size();
        prompter.answer(c.answer);
        commands->deleteSelection();
        ASSERT_EQ(prompter.messages().size(), asked + 1);
        const MessageRequest question = prompter.messages().back();
        EXPECT_EQ(question.text, QStringLiteral("2 glosor är markerade. Vill du ta bort dessa?"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Warning);
        EXPECT_EQ(column(0), c.left);
        EXPECT_EQ(view->insertionRow(), c.insertionRowAfter);
        EXPECT_EQ(history.undoCount(), c.answer == MessageAnswer::Yes ? 1 : 0);
        if (c.answer == MessageAnswer::Yes) {
            EXPECT_EQ(list().rowCount(), 4);
            EXPECT_EQ(list().selectedRowCount(), 0);
            EXPECT_FALSE(view->changeMode());
            EXPECT_FALSE(history.current().isSaved());
            EXPECT_TRUE(host.status.startsWith(QStringLiteral("3 glosor")));
        }
    }

    // Only the new-entry row selected: nothing to delete, nothing asked.
    openFive();
    view->selectRow(view->insertionRow(), true);
    EXPECT_FALSE(commands->canCutOrDelete());
    commands->deleteSelection();
    EXPECT_EQ(history.current().count(), 5);
}

TEST_F(EditorCommandsTest, CutCopiesFirstAndDeletesNothingThatWasNotCopied) {
    openFive();
    view->selectEntries(std::vector<int>{1, 2});
    std::vector<int> copied;
    // A copy that fails leaves the glossary alone and asks nothing.
    commands->cut([&] { return false; });
    EXPECT_EQ(history.current().count(), 5);

    prompter.answer(MessageAnswer::Yes);
    commands->cut([&] {
        copied = view->selectedEntries();
        return true;
    });
    EXPECT_EQ(copied, (std::vector<int>{1, 2}));
    EXPECT_EQ(column(0), u"a d e");
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(view->insertionRow(), 3);
}

TEST_F(EditorCommandsTest, WithEditFocusCutDeleteAndUndoActOnTheField) {
    settings.editor.showEditFields = true;
    openFive();
    view->selectEntry(0);
    focusEdit(WordListView::kWord1Edit);
    QLineEdit* field = edit(WordListView::kWord1Edit);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    // Entries are selected, but the field has no text selected.
    EXPECT_FALSE(commands->canCutOrDelete());
    EXPECT_FALSE(commands->canUndo());

    field->setText(QStringLiteral("hund katt"));
    field->setSelection(0, 5);
    ASSERT_TRUE(commands->canCutOrDelete());
    commands->cut({});
    EXPECT_EQ(field->text(), QStringLiteral("katt"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("hund "));
    field->setSelection(0, 2);
    commands->deleteSelection();
    EXPECT_EQ(field->text(), QStringLiteral("tt"));
    EXPECT_TRUE(prompter.messages().empty());

    // The field's own undo; the glossary has none and keeps its entries.
    history.edit().addEntry(u"f", u"6", u"");
    ASSERT_TRUE(commands->canUndo());
    commands->undo();
    EXPECT_EQ(field->text(), QStringLiteral("katt"));
    EXPECT_EQ(history.current().count(), 6);
    history.undo();
    EXPECT_FALSE(commands->canRedo()) << "redo waits until the field lets go of the focus";
}

TEST_F(EditorCommandsTest, UndoAndRedoRefreshTheListAndKeepTheSelection) {
    openFive();
    focusList();
    EXPECT_FALSE(commands->canUndo());
    view->selectEntries(std::vector<int>{0, 1, 2});
    prompter.answer(MessageAnswer::Yes);
    commands->deleteSelection();
    ASSERT_EQ(list().rowCount(), 3);
    view->selectEntry(1);

    ASSERT_TRUE(commands->canUndo());
    commands->undo();
    EXPECT_EQ(history.current().count(), 5);
    EXPECT_EQ(list().rowCount(), 6);
    EXPECT_EQ(cell(4, view->fieldToColumn(0)), QStringLiteral("e"));
    EXPECT_EQ(list().selectedRanges(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(view->insertionRow(), 5) << "the insertion row at the end stays at the end";
    EXPECT_TRUE(host.status.contains(QStringLiteral("5 glosor")));
    EXPECT_TRUE(history.current().isSaved());

    ASSERT_TRUE(commands->canRedo());
    view->setInsertionRow(4);
    commands->redo();
    EXPECT_EQ(history.current().count(), 2);
    EXPECT_EQ(view->insertionRow(), 2) << "clamped to the entries that are left";
    EXPECT_FALSE(commands->canRedo());
}

TEST_F(EditorCommandsTest, UndoKeepsTheInsertionRowAtTheEndOrWhereItWas) {
    struct Case {
        const char* name;
        int insertionRow;
        int insertionRowAfterUndo;
    };
    const Case cases[] = {{"at the end", 5, 5}, {"in the middle", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        focusList();
        view->setInsertionRow(c.insertionRow);
        view->selectEntry(3);
        prompter.answer(MessageAnswer::Yes);
        commands->deleteSelection();
        commands->undo();
        EXPECT_EQ(view->insertionRow(), c.insertionRowAfterUndo);
        commands->redo();
        commands->undo();
        EXPECT_EQ(view->insertionRow(), c.insertionRowAfterUndo);
    }
}

TEST_F(EditorCommandsTest, UndoShowsTheStatusOfTheRowsAsTheyEndUp) {
    openFive();
    focusList();
    view->selectEntries(std::vector<int>{3, 4});
    prompter.answer(MessageAnswer::Yes);
    commands->deleteSelection();
    view->selectRow(view->insertionRow(), true);
    ASSERT_EQ(host.status, QStringLiteral("Här kommer nästa glosa att läggas till."));
    // The new-entry row goes back to the end, so the selected row is entry 4 again.
    commands->undo();
    EXPECT_TRUE(host.status.startsWith(QStringLiteral("Glosa nummer 4.")))
        << host.status.toStdString();
}

TEST_F(EditorCommandsTest, UndoRefillsTheEditFieldsFromTheSelectedEntry) {
    settings.editor.showEditFields = true;
    openFive();
    focusList();
    view->selectEntry(0);
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("X"));
    view->commitEntry();
    ASSERT_EQ(history.current().word(0, 0), u"X");
    view->selectEntry(0);
    commands->undo();
    ASSERT_EQ(history.current().word(0, 0), u"a");
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QStringLiteral("a"));
    // Changing the entry now must not bring the undone text back.
    view->commitEntry();
    EXPECT_EQ(history.current().word(0, 0), u"a");

    view->startNewEntry();
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("ny"));
    focusList();
    commands->redo();
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QStringLiteral("ny"))
        << "a new entry being typed stays";
}

TEST_F(EditorCommandsTest, SelectAllAndInvertSelection) {
    openFive();
    view->setInsertionRow(2);
    list().beginEdit(0, view->fieldToColumn(1));
    list().editor()->setText(QStringLiteral("one"));
    commands->selectAll();
    EXPECT_EQ(history.current().word(0, 1), u"one") << "the open edit is committed first";
    EXPECT_EQ(list().selectedRowCount(), 6);
    EXPECT_EQ(view->selectedEntryCount(), 5);
    EXPECT_TRUE(view->changeMode());
    EXPECT_TRUE(host.status.startsWith(QStringLiteral("5 glosor markerade.")));

    commands->invertSelection();
    EXPECT_EQ(list().selectedRowCount(), 0);
    EXPECT_FALSE(view->changeMode());

    view->selectEntries(std::vector<int>{0, 3});
    commands->invertSelection();
    // Rows 1, 2 (the new-entry row) and 3 and 5.
    EXPECT_EQ(list().selectedRanges(), (std::vector<std::pair<int, int>>{{1, 3}, {5, 5}}));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(view->changeMode());
}

TEST_F(EditorCommandsTest, FlagCommandsActOnTheLanguageOfTheCurrentColumn) {
    struct Case {
        const char* name;
        int field;
        FlagMode mode;
        bool enabled;
        bool flagsAfter[2]; // entries 1 and 2 in the field's language
        int undoSteps;
    };
    // Entry 1 is flagged in language 1, entry 2 in neither.
    const Case cases[] = {
        {"set", 0, FlagMode::Set, true, {true, true}, 1},
        {"clear", 0, FlagMode::Clear, true, {false, false}, 1},
        {"toggle", 0, FlagMode::Toggle, true, {false, true}, 1},
        {"set in language 2", 1, FlagMode::Set, true, {true, true}, 1},
        {"note column", 2, FlagMode::Set, false, {true, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        list().setCurrentColumn(view->fieldToColumn(c.field));
        view->selectEntries(std::vector<int>{1, 2});
        EXPECT_EQ(commands->canSetFlags(), c.enabled);
        commands->setFlags(c.mode);
        const int language = c.field == 2 ? 0 : c.field;
        EXPECT_EQ(history.current().isFlagged(language, 1), c.flagsAfter[0]) << "entry 1";
        EXPECT_EQ(history.current().isFlagged(language, 2), c.flagsAfter[1]) << "entry 2";
        EXPECT_EQ(history.undoCount(), c.undoSteps);
    }

    // Nothing to change is no undo step.
    openFive();
    list().setCurrentColumn(view->fieldToColumn(0));
    view->selectEntry(1);
    commands->setFlags(FlagMode::Set);
    EXPECT_EQ(history.undoCount(), 0);
    // The number column cannot become current, and nothing selected disables them.
    view->selectEntry(-1);
    EXPECT_FALSE(commands->canSetFlags());
}

TEST_F(EditorCommandsTest, MovesShiftTheSelectionWithTheEntries) {
    struct Case {
        const char* name;
        std::vector<int> selected;
        int field; // the current column's field
        Move move;
        std::u16string words1, words2, notes;
        std::vector<int> selectedAfter;
        int currentFieldAfter;
    };
    const Case cases[] = {
        {"up", {1, 3}, 0, Move::Up, u"b a d c e", u"2 1 4 3 5", u"    x", {0, 2}, 0},
        {"down", {1, 3}, 0, Move::Down, u"a c b e d", u"1 3 2 5 4", u"   x ", {2, 4}, 0},
        {"up at the top", {0, 1}, 0, Move::Up, u"a b c d e", u"1 2 3 4 5", u"    x", {0, 1}, 0},
        {"down at the end", {4}, 0, Move::Down, u"a b c d e", u"1 2 3 4 5", u"    x", {4}, 0},
        {"up one column", {2}, 1, Move::UpOneColumn, u"a b c d e", u"1 3 2 4 5", u"    x", {1}, 1},
        {"down one column",
         {3},
         2,
         Move::DownOneColumn,
         u"a b c d e",
         u"1 2 3 4 5",
         u"   x ",
         {4},
         2},
        {"right", {0, 4}, 0, Move::Right, u"1 b c d 5", u"a 2 3 4 e", u"    x", {0, 4}, 1},
        {"right into the note", {4}, 1, Move::Right, u"a b c d e", u"1 2 3 4 x", u"    5", {4}, 2},
        {"left", {2}, 1, Move::Left, u"a b 3 d e", u"1 2 c 4 5", u"    x", {2}, 0},
        {"left of word 1", {2}, 0, Move::Left, u"a b c d e", u"1 2 3 4 5", u"    x", {2}, 0},
        {"right of the note", {2}, 2, Move::Right, u"a b c d e", u"1 2 3 4 5", u"    x", {2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        list().setCurrentColumn(view->fieldToColumn(c.field));
        view->selectEntries(c.selected);
        ASSERT_TRUE(commands->canMove());
        commands->move(c.move);
        EXPECT_EQ(column(0), c.words1);
        EXPECT_EQ(column(1), c.words2);
        EXPECT_EQ(column(2), c.notes);
        EXPECT_EQ(view->selectedEntries(), c.selectedAfter);
        EXPECT_EQ(view->currentField(), c.currentFieldAfter);
        // The fields show the first selected entry as it is now, for the next change.
        const WordEntry& first = history.current().entry(c.selectedAfter.front());
        EXPECT_EQ(edit(WordListView::kWord1Edit)->text().toStdU16String(), first.text(0));
        EXPECT_EQ(edit(WordListView::kWord2Edit)->text().toStdU16String(), first.text(1));
        const bool changed =
            c.words1 != u"a b c d e" || c.words2 != u"1 2 3 4 5" || c.notes != u"    x";
        EXPECT_EQ(history.undoCount(), changed ? 1 : 0);
    }

    // With the note column hidden, word 2 is the last field to move to.
    settings.editor.showNotes = false;
    openFive();
    settings.editor.showNotes = false;
    view->refreshColumns();
    list().setCurrentColumn(view->fieldToColumn(1));
    view->selectEntry(0);
    commands->move(Move::Right);
    EXPECT_EQ(history.undoCount(), 0);
    view->selectEntry(-1);
    EXPECT_FALSE(commands->canMove());
}

TEST_F(EditorCommandsTest, FlagsTravelWithTheSwappedWords) {
    openFive();
    list().setCurrentColumn(view->fieldToColumn(0));
    view->selectEntry(1);
    commands->move(Move::Right);
    EXPECT_EQ(history.current().word(1, 1), u"b");
    EXPECT_FALSE(history.current().isFlagged(0, 1));
    EXPECT_TRUE(history.current().isFlagged(1, 1));
}

TEST_F(EditorCommandsTest, InsertionPointGoesToTheChosenRow) {
    openFive();
    view->setInsertionRow(2);
    // Below the new-entry row: after the chosen entry (entry 3 on row 4).
    view->selectRow(4, true);
    ASSERT_TRUE(commands->canPlaceInsertionPoint());
    commands->placeInsertionPoint();
    EXPECT_EQ(view->insertionRow(), 4);
    EXPECT_EQ(view->rowToEntry(3), 3);
    EXPECT_EQ(host.status, QStringLiteral("Här kommer nästa glosa att läggas till."));
    // Above it: before the chosen entry.
    view->selectRow(1, true);
    commands->placeInsertionPoint();
    EXPECT_EQ(view->insertionRow(), 1);
    EXPECT_EQ(view->rowToEntry(2), 1);

    view->selectEntries(std::vector<int>{0, 1});
    EXPECT_FALSE(commands->canPlaceInsertionPoint());
    view->selectRow(view->insertionRow(), true);
    EXPECT_TRUE(commands->canPlaceInsertionPoint()) << "the new-entry row counts";
}

TEST_F(EditorCommandsTest, SynonymAndCommentInsertionInTheFocusedField) {
    settings.editor.showEditFields = true;
    openFive();
    struct Case {
        const char* name;
        bool comment;
        QString text;
        int selectionStart, selectionLength; // a length of 0 puts the caret there
        QString expected;
        int caret;
    };
    const Case cases[] = {
        {"synonym", false, QStringLiteral("hund"), 2, 0, QStringLiteral("hund * "), 7},
        {"synonym of a messy text", false, QStringLiteral(" hund*vovve "), 0, 0,
         QStringLiteral("hund * vovve * "), 15},
        {"synonym of nothing", false, QString(), 0, 0, QString(), 0},
        {"comment around the selection", true, QStringLiteral("hund"), 0, 4,
         QStringLiteral("[hund]"), 6},
        {"comment inside", true, QStringLiteral("en hund"), 3, 4, QStringLiteral("en [hund]"), 9},
        {"comment at the caret", true, QStringLiteral("ab"), 1, 0, QStringLiteral("a[]b"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focusEdit(WordListView::kWord2Edit);
        QLineEdit* field = edit(WordListView::kWord2Edit);
        field->setText(c.text);
        if (c.selectionLength > 0)
            field->setSelection(c.selectionStart, c.selectionLength);
        else
            field->setCursorPosition(c.selectionStart);
        ASSERT_TRUE(commands->canInsertInEdit());
        if (c.comment)
            commands->insertComment();
        else
            commands->insertSynonym();
        EXPECT_EQ(field->text(), c.expected);
        EXPECT_EQ(field->cursorPosition(), c.caret);
        EXPECT_FALSE(field->hasSelectedText());
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    // The field's undo takes the insertion back.
    edit(WordListView::kWord2Edit)->undo();
    EXPECT_EQ(edit(WordListView::kWord2Edit)->text(), QStringLiteral("ab"));

    // The in-place editor is an edit field too; the list is not.
    focusList();
    EXPECT_FALSE(commands->canInsertInEdit());
    ASSERT_TRUE(list().beginEdit(0, view->fieldToColumn(0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == list().editor(); }));
    commands->insertSynonym();
    EXPECT_EQ(list().editor()->text(), QStringLiteral("a * "));
    list().endEdit(false);
}

TEST_F(EditorCommandsTest, GoToPreviousAndNextWrapAndVisitTheNewEntryRow) {
    struct Case {
        const char* name;
        int selectedRow; // -1: none
        int step;
        int expectedRow;
    };
    const Case cases[] = {
        {"next", 1, 1, 2},
        {"next onto the new-entry row", 2, 1, 3},
        {"next wraps", 5, 1, 0},
        {"previous wraps", 0, -1, 5},
        {"none then next", -1, 1, 0},
        {"none then previous", -1, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        view->setInsertionRow(3);
        view->selectRow(c.selectedRow, true);
        commands->goToRow(c.step);
        EXPECT_EQ(list().selectedRanges(),
                  (std::vector<std::pair<int, int>>{{c.expectedRow, c.expectedRow}}));
        EXPECT_EQ(list().selectionMark(), c.expectedRow);
    }

    // An open edit of an entry is committed on the way.
    openFive();
    view->selectRow(0, true);
    list().beginEdit(0, view->fieldToColumn(0));
    list().editor()->setText(QStringLiteral("A"));
    commands->goToRow(1);
    EXPECT_EQ(history.current().word(0, 0), u"A");
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{1});
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QStringLiteral("b"));
}

TEST_F(EditorCommandsTest, SortsFollowTheThreeOptionsAndShuffleIsOneStep) {
    const std::vector<Word> words = {
        {u"ö", u"x"}, {u"bb", u"y", u"", true}, {u"a", u"z"}, {u"ccc", u"w", u"", true}};
    struct Case {
        const char* name;
        bool falling, groupFlagged, byLength;
        int field;
        std::u16string expected;
    };
    // The falling option as it stands goes to the ascending parameter: set, A to Ö.
    const Case cases[] = {
        {"word 1", true, false, false, 0, u"a bb ccc ö"},
        {"word 1 backwards", false, false, false, 0, u"ö ccc bb a"},
        {"flagged grouped", true, true, false, 0, u"bb ccc a ö"},
        {"by length", true, false, true, 0, u"a ö bb ccc"},
        {"word 2", true, false, false, 1, u"ccc ö bb a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.editor.sortFalling = c.falling;
        settings.editor.groupFlagged = c.groupFlagged;
        settings.editor.sortByLength = c.byLength;
        open(words);
        commands =
            std::make_unique<EditorCommands>(*view, history, settings, builtinResources(), host);
        ASSERT_TRUE(commands->canSort());
        commands->sort(c.field);
        EXPECT_EQ(column(0), c.expected);
        EXPECT_EQ(history.undoCount(), 1);
        EXPECT_TRUE(list().isRowSelected(view->insertionRow()));
    }

    Random::instance().seed(7);
    commands->sort(-1);
    EXPECT_EQ(history.undoCount(), 2);
    EXPECT_EQ(history.current().count(), 4);

    open({{u"ensam", u"alone"}});
    EXPECT_FALSE(commands->canSort());
}

TEST_F(EditorCommandsTest, CommitWithAMissingWordOnlyMovesTheFocus) {
    settings.editor.showEditFields = true;
    struct Case {
        const char* name;
        bool lang1first;
        QString word1, word2;
        int focused;
    };
    const Case cases[] = {
        {"both missing, language 1 first", true, QString(), QString(), WordListView::kWord1Edit},
        {"both missing, language 2 first", false, QString(), QString(), WordListView::kWord2Edit},
        {"word 1 missing", false, QString(), QStringLiteral("dog"), WordListView::kWord1Edit},
        {"word 2 missing", true, QStringLiteral("hund"), QString(), WordListView::kWord2Edit},
        {"only separators", true, QStringLiteral("hund"), QStringLiteral(" * "),
         WordListView::kWord2Edit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.editor.lang1first = c.lang1first;
        openFive();
        focusList();
        edit(WordListView::kWord1Edit)->setText(c.word1);
        edit(WordListView::kWord2Edit)->setText(c.word2);
        view->commitEntry();
        EXPECT_EQ(history.current().count(), 5);
        EXPECT_EQ(history.undoCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), edit(c.focused));
    }
    // A new entry starts in the field of the language that comes first.
    settings.editor.lang1first = false;
    focusList();
    view->startNewEntry();
    EXPECT_EQ(QApplication::focusWidget(), edit(WordListView::kWord2Edit));
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QString());
}

TEST_F(EditorCommandsTest, SynonymFormatQuestionOnCommit) {
    settings.editor.showEditFields = true;
    settings.editor.duplicateWarning = false;
    struct Case {
        const char* name;
        bool warning;
        QString typed;
        std::optional<MessageAnswer> answer; // none: not asked
        QString offered;
        std::u16string stored;
    };
    const Case cases[] = {
        {"commas and round brackets", true, QStringLiteral("hund, vovve (djur, tam)"),
         MessageAnswer::Yes, QStringLiteral("hund * vovve [djur, tam]"),
         u"hund * vovve [djur, tam]"},
        {"declined", true, QStringLiteral("dag, dygn"), MessageAnswer::No,
         QStringLiteral("dag * dygn"), u"dag, dygn"},
        {"a star ends the bracket", true, QStringLiteral("a [b * c, d"), MessageAnswer::Yes,
         QStringLiteral("a [b * c * d"), u"a [b * c * d"},
        {"comma inside a comment", true, QStringLiteral("hus [stort, rött]"), std::nullopt,
         QString(), u"hus [stort, rött]"},
        {"switched off", false, QStringLiteral("dag, dygn"), std::nullopt, QString(), u"dag, dygn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.editor.synonymWarning = c.warning;
        openFive();
        const std::size_t asked = prompter.messages().size();
        if (c.answer)
            prompter.answer(*c.answer);
        edit(WordListView::kWord1Edit)->setText(c.typed);
        edit(WordListView::kWord2Edit)->setText(QStringLiteral("word"));
        view->commitEntry();
        ASSERT_EQ(prompter.messages().size(), asked + (c.answer ? 1 : 0));
        if (c.answer) {
            const MessageRequest question = prompter.messages().back();
            EXPECT_TRUE(
                question.text.contains(QLatin1Char('"') + c.offered + QStringLiteral("\"?")))
                << question.text.toStdString();
            EXPECT_EQ(question.buttons, MessageButtons::YesNo);
            EXPECT_EQ(question.icon, MessageIcon::Information);
        }
        ASSERT_EQ(history.current().count(), 6);
        EXPECT_EQ(history.current().word(5, 0), c.stored);
    }
}

TEST_F(EditorCommandsTest, DuplicateWarningAnsweredNoGoesOnWithTheNextEntry) {
    settings.editor.showEditFields = true;
    openFive();
    prompter.answer(MessageAnswer::No);
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("c"));
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("tre"));
    view->commitEntry();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].text.startsWith(QStringLiteral("Glosa nummer 3 ")));
    EXPECT_EQ(history.current().count(), 6);
    EXPECT_EQ(list().selectedRowCount(), 0);
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QString());

    // In change mode a Yes selects the entry it resembles.
    prompter.answer(MessageAnswer::Yes);
    view->selectEntry(0);
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("4"));
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("x"));
    view->commitEntry();
    EXPECT_EQ(history.current().word(0, 1), u"4");
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{3});

    // Switched off, nothing is asked.
    settings.editor.duplicateWarning = false;
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("d"));
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("fyra"));
    view->startNewEntry();
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("d"));
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("fyra"));
    view->commitEntry();
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(history.current().count(), 7);
}

TEST_F(EditorCommandsTest, QuickEditOfTheNewEntryRowAsksAboutDuplicates) {
    settings.editor.showNotes = false;
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool editsOn;
    };
    const Case cases[] = {{"yes selects the duplicate", MessageAnswer::Yes, false},
                          {"no goes on with the next entry", MessageAnswer::No, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openFive();
        settings.editor.showNotes = false;
        view->refreshColumns();
        prompter.answer(c.answer);
        ASSERT_TRUE(list().beginEdit(5, view->fieldToColumn(0)));
        list().editor()->setText(QStringLiteral("b"));
        QTest::keyClick(list().editor(), Qt::Key_Return);
        ASSERT_TRUE(list().isEditing());
        list().editor()->setText(QStringLiteral("två"));
        QTest::keyClick(list().editor(), Qt::Key_Return);
        EXPECT_EQ(history.current().count(), 6) << "added whatever the answer";
        EXPECT_EQ(view->pendingText(0), QString());
        EXPECT_EQ(view->insertionRow(), 6);
        EXPECT_EQ(list().isEditing(), c.editsOn);
        if (c.editsOn) {
            EXPECT_EQ(list().editRow(), 6);
            EXPECT_EQ(list().editColumn(), view->fieldToColumn(0));
            list().endEdit(false);
        } else {
            EXPECT_EQ(view->selectedEntries(), std::vector<int>{1});
        }
    }
}

} // namespace
} // namespace lexicor::test
