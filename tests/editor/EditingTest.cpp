#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "ViewTestSupport.h"

namespace lexicor::test {
namespace {

class Editing : public ViewFixture {
protected:
    Editing() { history.setUndoSize(10); }

    QLineEdit* edit(int id) const { return qobject_cast<QLineEdit*>(view->control(id)); }
    // Types into the open in-place editor and ends the edit with Enter.
    void enterInCell(const QString& text) {
        ASSERT_TRUE(list().isEditing());
        list().editor()->setText(text);
        QTest::keyClick(list().editor(), Qt::Key_Return);
    }
    std::vector<std::u16string> words(int lang) const {
        std::vector<std::u16string> result;
        for (int i = 0; i < history.current().count(); ++i)
            result.emplace_back(history.current().word(i, lang));
        return result;
    }
};

TEST_F(Editing, NewEntryRowWalksThroughItsCellsWithEnter) {
    settings.editor.showNotes = false;
    open({{u"a", u"1"}, {u"b", u"2"}});
    view->setInsertionRow(1);
    ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(0)));
    enterInCell(QStringLiteral("  kort "));
    // Word 1 is pending; word 2 of the same row opens.
    EXPECT_EQ(history.current().count(), 2);
    EXPECT_EQ(view->pendingText(0), QStringLiteral("kort"));
    EXPECT_EQ(cell(1, view->fieldToColumn(0)), QStringLiteral("kort"));
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editRow(), 1);
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(1));

    enterInCell(QStringLiteral("card"));
    EXPECT_EQ(words(0), (std::vector<std::u16string>{u"a", u"kort", u"b"}));
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(view->insertionRow(), 2);
    EXPECT_EQ(view->pendingText(0), QString());
    // Word 1 of the new-entry row, now one row lower, is next.
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editRow(), 2);
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(0));
    EXPECT_EQ(list().editor()->text(), QString());

    // Tab stops the walk.
    list().editor()->setText(QStringLiteral("x"));
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    EXPECT_FALSE(list().isEditing());
}

TEST_F(Editing, NewEntryRowVisitsTheNoteWhenShownAndHonoursLang1first) {
    settings.editor.lang1first = false;
    open({});
    // The note first: with lang1first off, word 2 comes next.
    ASSERT_TRUE(list().beginEdit(0, view->fieldToColumn(2)));
    enterInCell(QStringLiteral("en not"));
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(1));
    enterInCell(QStringLiteral("dog"));
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(0));
    enterInCell(QStringLiteral("hund"));
    ASSERT_EQ(history.current().count(), 1);
    EXPECT_EQ(history.current().note(0), u"en not");
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(1));
    list().endEdit(false);

    // After both words without a note, the note is offered.
    ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(0)));
    enterInCell(QStringLiteral("katt"));
    enterInCell(QStringLiteral("cat"));
    EXPECT_EQ(history.current().count(), 1);
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(2));
    enterInCell(QString());
    EXPECT_EQ(history.current().count(), 2);
}

TEST_F(Editing, EditingACellChangesOneFieldAsOneUndoStepAndOffersSynonymFormat) {
    open({{u"dag", u"day"}, {u"natt", u"night"}});
    prompter.answer(MessageAnswer::Yes);
    ASSERT_TRUE(list().beginEdit(0, view->fieldToColumn(0)));
    enterInCell(QStringLiteral("dag, dygn"));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].text.contains(QStringLiteral("\"dag * dygn\"?")));
    EXPECT_EQ(history.current().word(0, 0), u"dag * dygn");
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_FALSE(list().isEditing());

    // An empty word changes nothing; a cancelled edit neither.
    ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(1)));
    enterInCell(QStringLiteral("   "));
    ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(1)));
    list().editor()->setText(QStringLiteral("evening"));
    QTest::keyClick(list().editor(), Qt::Key_Escape);
    EXPECT_EQ(history.current().word(1, 1), u"night");
    EXPECT_EQ(history.undoCount(), 1);

    prompter.answer(MessageAnswer::No);
    ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(1)));
    enterInCell(QStringLiteral("(tid)"));
    EXPECT_TRUE(prompter.messages()[1].text.contains(QStringLiteral("\"[tid]\"?")));
    EXPECT_EQ(history.current().word(1, 1), u"(tid)");
}

TEST_F(Editing, FieldsEmptiedAfterACommitOrANewGlossaryHaveNothingToUndo) {
    settings.editor.showEditFields = true;
    open({{u"a", u"1"}});
    QTest::keyClicks(edit(WordListView::kWord1Edit), QStringLiteral("kort"));
    QTest::keyClicks(edit(WordListView::kWord2Edit), QStringLiteral("card"));
    QTest::keyClick(edit(WordListView::kWord2Edit), Qt::Key_Return);
    ASSERT_EQ(history.current().count(), 2);
    for (const int id :
         {WordListView::kWord1Edit, WordListView::kWord2Edit, WordListView::kNoteEdit}) {
        EXPECT_FALSE(edit(id)->isUndoAvailable()) << id;
        QTest::keyClick(edit(id), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit(id)->text(), QString()) << id;
    }

    history.newDocument();
    view->documentLoaded();
    for (const int id : {WordListView::kWord1Edit, WordListView::kWord2Edit})
        EXPECT_FALSE(edit(id)->isUndoAvailable()) << "after a new glossary, field " << id;
}

TEST_F(Editing, TabGoesOnToTheNextCellSoTypingDoesNotReplaceTheLast) {
    open({});
    list().setFocus();
    // The first key on the list opens the cell, the rest go into it.
    const auto type = [&](const QString& text) {
        QTest::keyClick(&list(), text.at(0).toLatin1());
        ASSERT_TRUE(list().isEditing());
        QTest::keyClicks(list().editor(), text.mid(1));
    };
    type(QStringLiteral("hund"));
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    EXPECT_EQ(view->currentField(), 1);
    type(QStringLiteral("dog"));
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    type(QStringLiteral("djur"));
    // The note completes the entry; Tab starts the next one at its first word.
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    ASSERT_EQ(history.current().count(), 1);
    EXPECT_EQ(history.current().word(0, 0), u"hund");
    EXPECT_EQ(history.current().word(0, 1), u"dog");
    EXPECT_EQ(history.current().entry(0).text(2), u"djur");
    EXPECT_EQ(view->currentField(), 0);
    type(QStringLiteral("katt"));
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    EXPECT_EQ(view->pendingText(0), QStringLiteral("katt"));
    EXPECT_EQ(history.current().word(0, 0), u"hund") << "the entry just added is kept";

    // Shift+Tab goes back, and never onto the number column.
    for (const int field : {1, 0}) {
        ASSERT_TRUE(list().beginEdit(1, view->fieldToColumn(field)));
        QTest::keyClick(list().editor(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(view->currentField(), 0) << "from field " << field;
    }
}

TEST_F(Editing, AltAndADigitGoesToItsFieldWhileTheFieldsAreShown) {
    settings.editor.showEditFields = true;
    // A quiz command of the main window has the same key, and had it first.
    QAction quiz(QStringLiteral("quiz"));
    quiz.setShortcut(QKeySequence(Qt::ALT | Qt::Key_1));
    open({{u"a", u"1"}});
    view->addAction(&quiz);
    int quizzes = 0;
    QObject::connect(&quiz, &QAction::triggered, [&] { ++quizzes; });
    QApplication::setActiveWindow(view.get());
    list().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list().hasFocus(); }));

    QTest::keyClick(&list(), Qt::Key_1, Qt::AltModifier);
    EXPECT_TRUE(edit(WordListView::kWord1Edit)->hasFocus());
    QTest::keyClick(edit(WordListView::kWord1Edit), Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(edit(WordListView::kNoteEdit)->hasFocus());
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QString()) << "the digit is not typed";
    EXPECT_EQ(quizzes, 0);

    view->toggleShowEditFields();
    QTest::keyClick(&list(), Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(quizzes, 1) << "with the fields hidden the key is the quiz's";
}

TEST_F(Editing, CommitAddsAtTheInsertionRowOrChangesTheSelectedEntry) {
    settings.editor.showEditFields = true;
    open({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}});
    view->setInsertionRow(1);
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("kort"));
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("card"));
    QTest::keyClick(edit(WordListView::kWord2Edit), Qt::Key_Return);
    EXPECT_EQ(words(0), (std::vector<std::u16string>{u"a", u"kort", u"b", u"c"}));
    EXPECT_EQ(view->insertionRow(), 2);
    EXPECT_EQ(edit(WordListView::kWord1Edit)->text(), QString());
    EXPECT_FALSE(view->changeMode());

    // Change mode on an entry before the last moves on to the next entry.
    view->selectEntry(2);
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("two"));
    qobject_cast<QPushButton*>(view->control(WordListView::kCommitButton))->click();
    EXPECT_EQ(history.current().word(2, 1), u"two");
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{3});
    EXPECT_TRUE(view->changeMode());
    // On the last entry it starts a new one.
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("C"));
    view->commitEntry();
    EXPECT_EQ(history.current().word(3, 0), u"C");
    EXPECT_EQ(list().selectedRowCount(), 0);
    EXPECT_FALSE(view->changeMode());

    // A missing word only moves the focus.
    const int steps = history.undoCount();
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("ensam"));
    view->commitEntry();
    EXPECT_EQ(history.undoCount(), steps);
    EXPECT_EQ(QApplication::focusWidget(), edit(WordListView::kWord2Edit));

    // A note while the note column is hidden shows it.
    settings.editor.showNotes = false;
    view->refreshColumns();
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("alone"));
    edit(WordListView::kNoteEdit)->setText(QStringLiteral("adj."));
    view->commitEntry();
    EXPECT_TRUE(settings.editor.showNotes);
    EXPECT_EQ(list().columnCount(), 4);
}

TEST_F(Editing, DuplicateWarningPointsAtTheEntryAndSelectsItOnYes) {
    settings.editor.showEditFields = true;
    open({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}, {u"hus", u"home"}});
    prompter.answer(MessageAnswer::Yes);
    edit(WordListView::kWord1Edit)->setText(QStringLiteral("hus"));
    edit(WordListView::kWord2Edit)->setText(QStringLiteral("house"));
    view->commitEntry();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text,
              QStringLiteral("Glosa nummer 4 liknar den du nyss skrev. Vill du att denna ska "
                             "markeras?"));
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(history.current().count(), 5);
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{3});
    EXPECT_EQ(list().hotRow(), -1);
}

TEST_F(Editing, HeaderClicksSortOrShuffle) {
    open({{u"c", u"1"}, {u"a", u"3"}, {u"b", u"2"}});
    list().horizontalHeader()->sectionClicked(view->fieldToColumn(1));
    EXPECT_EQ(words(0), (std::vector<std::u16string>{u"c", u"b", u"a"}));
    list().horizontalHeader()->sectionClicked(view->fieldToColumn(0));
    EXPECT_EQ(words(0), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(view->firstSelectedEntry(), -1);
    EXPECT_TRUE(list().isRowSelected(view->insertionRow()));
    EXPECT_EQ(history.undoCount(), 2);
}

TEST_F(Editing, ViewTogglesRebuildTheColumns) {
    settings.editor.showEditFields = true;
    open({{u"a", u"1"}});
    view->toggleShowWordNumber();
    EXPECT_EQ(list().columnCount(), 3);
    EXPECT_EQ(list().currentColumn(), 0);
    view->toggleShowNotes();
    EXPECT_EQ(list().columnCount(), 2);
    view->toggleShowEditFields();
    EXPECT_FALSE(view->control(WordListView::kWord1Edit)->isVisible());
}

} // namespace
} // namespace lexicor::test
