#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "ViewTestSupport.h"
#include "editor/EditorImages.h"
#include "editor/TextFormat.h"
#include "editor/WordTableModel.h"
#include "support/TypeAhead.h"

namespace lexicor::test {
namespace {

const std::vector<Word> kFour = {
    {u"katt", u"cat", u"ett djur"},
    {u"hund", u"dog", u"", true, false},
    {u"kanin", u"rabbit", u"", false, true},
    {u"häst", u"horse", u"", true, true},
};

using WordListViewTest = ViewFixture;

TEST_F(WordListViewTest, ModelStaysConsistentThroughRowsAndColumnsChanging) {
    open({});
    QAbstractItemModelTester tester(list().model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    history.edit().addEntry(u"sol", u"sun", u"");
    view->redrawRows(-1, -1);
    settings.editor.showWordNumber = false;
    settings.editor.showNotes = false;
    view->refreshColumns();
    open(kFour);
    settings.editor.showWordNumber = true;
    view->refreshColumns();
    view->clearRows();
    view->redrawRows(-1, -1);
    EXPECT_EQ(list().rowCount(), 5);
    EXPECT_EQ(list().columnCount(), 4);
}

TEST_F(WordListViewTest, EmptyGlossaryShowsOnlyTheNewEntryRowAndTheSummary) {
    open({});
    ASSERT_EQ(list().rowCount(), 1);
    EXPECT_EQ(cell(0, 0), QString());
    EXPECT_EQ(cell(0, 1), QStringLiteral("<< Ny >>"));
    EXPECT_EQ(list().model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
    EXPECT_EQ(host.status, QStringLiteral("0 glosor, 0 (0%) glosor på Svenska och 0 (0%) "
                                          "glosor på Engelska är flaggade."));
}

TEST_F(WordListViewTest, RowsMapAroundTheInsertionRow) {
    open(kFour);
    EXPECT_EQ(view->insertionRow(), 4);
    view->setInsertionRow(2);

    struct Case {
        int row, entry;
    };
    for (const Case& c : std::initializer_list<Case>{{0, 0}, {1, 1}, {2, -1}, {3, 2}, {4, 3}}) {
        EXPECT_EQ(view->rowToEntry(c.row), c.entry) << "row " << c.row;
        if (c.entry >= 0) {
            EXPECT_EQ(view->entryToRow(c.entry), c.row) << "entry " << c.entry;
        }
    }
    // Entry 2 is drawn on row 3, with its own number; row 2 is the new-entry row.
    EXPECT_EQ(cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("kanin"));
    EXPECT_EQ(cell(2, 0), QString());
    EXPECT_EQ(cell(2, 2), QStringLiteral("<< Ny >>"));

    const auto image = [&](int row, int column) {
        return list().model()->index(row, column).data(WordTableModel::ImageRole).toInt();
    };
    EXPECT_EQ(image(1, 1), editorImages::kFlagged);
    EXPECT_EQ(image(1, 2), editorImages::kUnflagged);
    EXPECT_EQ(image(2, 1), editorImages::kNewEntry);
    EXPECT_EQ(image(2, 3), editorImages::kNewEntry);
    EXPECT_EQ(image(2, 0), -1);
    EXPECT_EQ(image(0, 3), -1);
    EXPECT_TRUE(list().model()->index(0, 0).data(WordTableModel::FixedRole).toBool());
    EXPECT_FALSE(list().model()->index(0, 1).data(WordTableModel::FixedRole).toBool());

    view->selectRow(2, true);
    EXPECT_EQ(host.status, QStringLiteral("Här kommer nästa glosa att läggas till."));
    EXPECT_EQ(view->firstSelectedEntry(), -1);

    // The insertion row is clamped to the list.
    view->setInsertionRow(99);
    EXPECT_EQ(view->insertionRow(), 4);
    view->moveInsertionRow(-10);
    EXPECT_EQ(view->insertionRow(), 0);
    // A row past the last entry gets no text.
    EXPECT_EQ(cell(0, 1), QStringLiteral("<< Ny >>"));
}

TEST_F(WordListViewTest, OpeningAndAddingShowTheWholeNewEntryRow) {
    std::vector<Word> words(300, Word(u"ord", u"word"));
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i].word1 = QString::number(i).toStdU16String();
    const auto newEntryRowFullyShown = [this] {
        const QRect row = list().visualRect(list().model()->index(list().rowCount() - 1, 1));
        return list().viewport()->rect().contains(row);
    };
    open(words);
    EXPECT_TRUE(newEntryRowFullyShown()) << "after opening";

    settings.editor.showEditFields = true;
    view->layoutControls();
    QApplication::processEvents();
    qobject_cast<QLineEdit*>(view->control(WordListView::kWord1Edit))->setText(u"sist"_qs);
    qobject_cast<QLineEdit*>(view->control(WordListView::kWord2Edit))->setText(u"last"_qs);
    view->commitEntry();
    QApplication::processEvents();
    EXPECT_EQ(view->count(), 301);
    EXPECT_TRUE(newEntryRowFullyShown()) << "after adding at the end";
}

TEST_F(WordListViewTest, StatusCountsTheSelection) {
    open(kFour);
    const QString summary = QStringLiteral(
        "4 glosor, 2 (50%) glosor på Svenska och 2 (50%) glosor på Engelska är flaggade.");
    EXPECT_EQ(host.status, summary);

    view->selectEntry(1);
    EXPECT_EQ(host.status, QStringLiteral("Glosa nummer 2. ") + summary);

    // The new-entry row counts as a selected row but not as a selected entry.
    list().selectRanges({{2, 4}});
    EXPECT_EQ(view->selectedEntryCount(), 2);
    EXPECT_EQ(host.status, QStringLiteral("2 glosor markerade. ") + summary);

    open({{u"a", u"b", u"", true}, {u"c", u"d"}, {u"e", u"f"}});
    EXPECT_EQ(host.status, QStringLiteral("3 glosor, 1 (33%) glosor på Svenska och 0 (0%) glosor "
                                          "på Engelska är flaggade."));
}

TEST_F(WordListViewTest, SelectionOperationsSkipTheNewEntryRow) {
    open(kFour);
    view->setInsertionRow(1);
    list().selectRanges({{1, 1}, {3, 4}});
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{2, 3}));
    EXPECT_EQ(view->firstSelectedEntry(), 2);
    list().selectRanges({{1, 2}});
    EXPECT_EQ(view->firstSelectedEntry(), 1);

    view->selectEntries(std::vector<int>{0, 3});
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{0, 3}));
    EXPECT_EQ(list().selectedRowCount(), 2);
    view->selectEntry(-1);
    EXPECT_EQ(list().selectedRowCount(), 0);
}

using Rows = std::vector<std::pair<int, int>>;

TEST_F(WordListViewTest, RunsOfEntriesAreSplitByTheNewEntryRow) {
    open(kFour);
    struct Case {
        int insertionRow;
        Rows runs;
        Rows rows;
    };
    const Case cases[] = {
        {2, {{0, 3}}, {{0, 1}, {3, 4}}},         // across the new-entry row
        {2, {{0, 1}}, {{0, 1}}},                 // ends just before it
        {2, {{2, 3}}, {{3, 4}}},                 // begins at its place
        {0, {{0, 1}, {3, 3}}, {{1, 2}, {4, 4}}}, // all after it
        {4, {{1, 3}}, {{1, 3}}},                 // all before it
    };
    for (const Case& c : cases) {
        view->setInsertionRow(c.insertionRow);
        view->selectEntryRuns(c.runs);
        EXPECT_EQ(list().selectedRanges(), c.rows) << c.insertionRow;
    }
    view->setInsertionRow(2);
    view->selectEntries(std::vector<int>{3, 1, 0, 1});
    EXPECT_EQ(list().selectedRanges(), (Rows{{0, 1}, {4, 4}}));
    view->selectEntryRange(1, 2);
    EXPECT_EQ(list().selectedRanges(), (Rows{{1, 1}, {3, 3}}));
    view->selectEntryRuns({});
    EXPECT_EQ(list().selectedRowCount(), 0);
}

// Eight entries and the new-entry row: rows 0 to 8, all in view.
const std::vector<Word> kEight = {{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}, {u"d", u"4"},
                                  {u"e", u"5"}, {u"f", u"6"}, {u"g", u"7"}, {u"h", u"8"}};

class ListSelection : public ViewFixture {
protected:
    void SetUp() override {
        settings.editor.quickedit = false;
        open(kEight);
        list().setFocus();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&list(), key, modifiers);
    }
    void mouse(QEvent::Type type, int row, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = {}) {
        const QPoint pos = cellCentre(row, 1);
        QMouseEvent event(type, pos, list().viewport()->mapToGlobal(pos),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          modifiers);
        QApplication::sendEvent(list().viewport(), &event);
    }
    // Presses on one row, moves over the rows between, releases on the last.
    void drag(int from, int to, Qt::KeyboardModifiers modifiers = {}) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        for (int row = from; row != to;) {
            row += to > from ? 1 : -1;
            mouse(QEvent::MouseMove, row, Qt::LeftButton, modifiers);
        }
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
    }
    // What a screen reader is told through Qt's selection model.
    std::vector<int> accessibleRows() const {
        std::vector<int> rows;
        for (const QModelIndex& index : list().selectionModel()->selectedRows())
            rows.push_back(index.row());
        return rows;
    }
    Rows selected() const { return list().selectedRanges(); }
};

TEST_F(ListSelection, ClicksWithShiftAndCtrlSelectAsInAList) {
    click(2, 1);
    EXPECT_EQ(selected(), (Rows{{2, 2}}));
    click(4, 1, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{2, 4}}));
    // Shift extends from the row clicked last, not from the end of the last extension.
    click(0, 1, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{0, 2}}));
    click(6, 1, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{0, 2}, {6, 6}}));
    click(1, 1, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{0, 0}, {2, 2}, {6, 6}}));
    // Shift after Ctrl keeps what was selected before and adds the rows from there.
    click(4, 1, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{0, 4}, {6, 6}}));
    EXPECT_EQ(list().selectedRowCount(), 6);
    EXPECT_EQ(host.status.left(18), QStringLiteral("6 glosor markerade"));

    // A click on a row of the selection narrows to it when the button comes up.
    mouse(QEvent::MouseButtonPress, 3, Qt::LeftButton);
    EXPECT_EQ(selected(), (Rows{{0, 4}, {6, 6}}));
    mouse(QEvent::MouseButtonRelease, 3, Qt::NoButton);
    EXPECT_EQ(selected(), (Rows{{3, 3}}));
    EXPECT_EQ(list().selectionMark(), 3);

    // Below the last row a click deselects everything.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {},
                      QPoint(20, list().viewport()->height() - 2));
    EXPECT_TRUE(selected().empty());
}

TEST_F(ListSelection, DraggingSelectsTheRowsPassedOver) {
    drag(1, 4);
    EXPECT_EQ(selected(), (Rows{{1, 4}}));
    EXPECT_EQ(list().selectionMark(), 4);
    // Back over the rows passed, and from a selected row: a new sweep.
    drag(3, 0);
    EXPECT_EQ(selected(), (Rows{{0, 3}}));
    // With Ctrl a drag from a selected row deselects, from another one selects.
    drag(2, 1, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{0, 0}, {3, 3}}));
    drag(5, 6, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{0, 0}, {3, 3}, {5, 6}}));
}

TEST_F(ListSelection, ARightClickKeepsTheSelectionItFallsIn) {
    list().selectRanges({{1, 3}});
    QTest::mouseClick(list().viewport(), Qt::RightButton, {}, cellCentre(2, 1));
    EXPECT_EQ(selected(), (Rows{{1, 3}}));
    QTest::mouseClick(list().viewport(), Qt::RightButton, {}, cellCentre(5, 1));
    EXPECT_EQ(selected(), (Rows{{5, 5}}));
}

TEST_F(ListSelection, KeysMoveAndExtendTheSelection) {
    click(1, 1);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{1, 3}}));
    key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{1, 2}}));
    key(Qt::Key_Down);
    EXPECT_EQ(selected(), (Rows{{3, 3}}));
    // Ctrl moves the focus alone; Ctrl+Space then adds the row and takes it away again.
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(list().selectionMark(), 5);
    EXPECT_EQ(selected(), (Rows{{3, 3}}));
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{3, 3}, {5, 5}}));
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{3, 3}}));

    key(Qt::Key_End);
    EXPECT_EQ(selected(), (Rows{{8, 8}}));
    key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{0, 8}}));
    // A key that cannot move the focus leaves the selection alone.
    key(Qt::Key_Home);
    EXPECT_EQ(selected(), (Rows{{0, 8}}));
    key(Qt::Key_Down);
    key(Qt::Key_Home);
    EXPECT_EQ(selected(), (Rows{{0, 0}}));
    // The whole list is in view, so a page down reaches its end.
    key(Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{0, 8}}));
    key(Qt::Key_PageUp);
    EXPECT_EQ(selected(), (Rows{{0, 0}}));
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (Rows{{0, 8}}));
    // Shift after a selection made by a command extends from the selection mark.
    view->selectEntries(std::vector<int>{1, 3, 5});
    list().setSelectionMark(4);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (Rows{{4, 5}}));
}

TEST_F(ListSelection, AFocusMovedAloneIsShownAndAPlainKeySelectsIt) {
    click(3, 1);
    key(Qt::Key_Home, Qt::ControlModifier);
    ASSERT_EQ(list().selectionMark(), 0);
    EXPECT_EQ(selected(), (Rows{{3, 3}}));
    // The focused row is framed in the current column, though not selected.
    const QRect cell = list().visualRect(list().model()->index(0, list().currentColumn()));
    const QColor frame = list().palette().color(QPalette::Active, QPalette::Highlight);
    const QImage shot = list().viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(cell.topLeft()), frame);
    // Home cannot move the focus further, yet it selects the row it is on.
    key(Qt::Key_Home);
    EXPECT_EQ(selected(), (Rows{{0, 0}}));
    const int column = list().currentIndex().column();
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_End);
    EXPECT_EQ(selected(), (Rows{{8, 8}}));
    EXPECT_EQ(list().currentIndex().column(), column) << "End goes down, not sideways";
}

TEST_F(ListSelection, ScreenReadersSeeTheFocusedRowSelected) {
    click(2, 1);
    EXPECT_EQ(accessibleRows(), (std::vector<int>{2}));
    click(4, 1, Qt::ControlModifier);
    EXPECT_EQ(accessibleRows(), (std::vector<int>{4}));
    click(4, 1, Qt::ControlModifier);
    EXPECT_TRUE(accessibleRows().empty());
    EXPECT_EQ(selected(), (Rows{{2, 2}}));
    // Many ranges: still the focused row alone, and the new column covers it too.
    list().selectRanges({{0, 0}, {2, 2}, {4, 4}, {6, 6}});
    EXPECT_EQ(accessibleRows(), (std::vector<int>{4}));
    settings.editor.showNotes = false;
    view->refreshColumns();
    settings.editor.showNotes = true;
    view->refreshColumns();
    EXPECT_EQ(accessibleRows(), (std::vector<int>{4}));
}

TEST_F(ListSelection, RemovedRowsLeaveTheSelection) {
    list().selectRanges({{1, 1}, {6, 8}});
    const int entries[] = {6, 7};
    history.edit().deleteEntries(entries);
    view->redrawRows(-1, -1);
    EXPECT_EQ(list().rowCount(), 7);
    EXPECT_EQ(selected(), (Rows{{1, 1}, {6, 6}}));
    EXPECT_EQ(list().selectedRowCount(), 2);
}

TEST_F(WordListViewTest, SelectionOfAnEntryThatIsGoneRefreshesTheList) {
    open(kFour);
    view->selectEntry(3);
    const int entries[2] = {2, 3};
    history.edit().deleteEntries(entries);
    view->onSelectionChanged();
    EXPECT_EQ(list().rowCount(), 3);
    EXPECT_EQ(view->insertionRow(), 2);
    EXPECT_FALSE(view->changeMode());
}

TEST_F(WordListViewTest, SelectingAnEntryFillsTheEditFields) {
    settings.editor.showEditFields = true;
    open(kFour);
    auto* commit = qobject_cast<QPushButton*>(view->control(WordListView::kCommitButton));
    auto edit = [&](int id) { return qobject_cast<QLineEdit*>(view->control(id))->text(); };
    EXPECT_EQ(commit->text(), QStringLiteral("L&ägg till"));

    click(0, 2);
    EXPECT_EQ(edit(WordListView::kWord1Edit), QStringLiteral("katt"));
    EXPECT_EQ(edit(WordListView::kWord2Edit), QStringLiteral("cat"));
    EXPECT_EQ(edit(WordListView::kNoteEdit), QStringLiteral("ett djur"));
    EXPECT_TRUE(view->changeMode());
    EXPECT_EQ(commit->text(), QStringLiteral("&Ändra"));

    click(view->insertionRow(), 1);
    EXPECT_EQ(edit(WordListView::kWord1Edit), QString());
    EXPECT_FALSE(view->changeMode());
    EXPECT_EQ(commit->text(), QStringLiteral("L&ägg till"));

    click(3, 1);
    view->startNewEntry();
    EXPECT_EQ(list().selectedRowCount(), 0);
    EXPECT_EQ(edit(WordListView::kWord1Edit), QString());
    EXPECT_EQ(QApplication::focusWidget(), view->control(WordListView::kWord1Edit));
}

TEST_F(WordListViewTest, ClickOnAFlagImageTogglesItAsOneUndoStep) {
    history.setUndoSize(10);
    open(kFour);
    const int titleUpdates = host.titleUpdates;
    const QRect image = list().imageRect(0, 2);
    ASSERT_FALSE(image.isEmpty());

    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, image.center());
    EXPECT_TRUE(history.current().isFlagged(1, 0));
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_FALSE(history.current().isSaved());
    EXPECT_GT(host.titleUpdates, titleUpdates);
    EXPECT_TRUE(host.status.contains(QStringLiteral("3 (75%) glosor på Engelska")));
    EXPECT_EQ(list().currentColumn(), 2);

    // A click on the word beside the image only makes the column current.
    click(0, 1);
    EXPECT_FALSE(history.current().isFlagged(0, 0));
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(list().currentColumn(), 1);

    history.undo();
    EXPECT_FALSE(history.current().isFlagged(1, 0));
}

TEST_F(WordListViewTest, SpaceTogglesTheFlagsOfTheSelectionInTheCurrentLanguage) {
    history.setUndoSize(10);
    open(kFour);
    list().setFocus();
    list().selectRanges({{0, 1}});
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_TRUE(history.current().isFlagged(0, 0));
    EXPECT_FALSE(history.current().isFlagged(0, 1));
    EXPECT_EQ(history.undoCount(), 1);
    // The note column is no language: Space leaves the flags alone.
    list().setCurrentColumn(3);
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_EQ(history.undoCount(), 1);
}

TEST_F(WordListViewTest, CurrentColumnIsNeverTheNumberColumn) {
    open(kFour);
    list().setFocus();
    EXPECT_EQ(list().currentColumn(), 1);
    QTest::keyClick(&list(), Qt::Key_Left);
    EXPECT_EQ(list().currentColumn(), 1);
    click(1, 0);
    EXPECT_EQ(list().currentColumn(), 1);
    QTest::keyClick(&list(), Qt::Key_Right);
    QTest::keyClick(&list(), Qt::Key_Right);
    QTest::keyClick(&list(), Qt::Key_Right);
    EXPECT_EQ(list().currentColumn(), 3);
    EXPECT_EQ(view->currentField(), 2);
}

TEST_F(WordListViewTest, ColumnsFollowTheViewSettings) {
    open(kFour);
    auto headers = [&] {
        QStringList h;
        for (int c = 0; c < list().columnCount(); ++c)
            h << list().columnHeader(c);
        return h;
    };
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Nr:"), QStringLiteral("Svenska"),
                                      QStringLiteral("Engelska"), QStringLiteral("Anteckning")}));

    // Without the number column language 1 is column 0.
    settings.editor.showWordNumber = false;
    view->refreshColumns();
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Svenska"), QStringLiteral("Engelska"),
                                      QStringLiteral("Anteckning")}));
    EXPECT_EQ(view->fieldToColumn(0), 0);
    EXPECT_EQ(cell(0, 0), QStringLiteral("katt"));
    list().setCurrentColumn(0);

    // Column 0 current while the number column comes back: language 1 becomes current.
    settings.editor.showWordNumber = true;
    settings.editor.showNotes = false;
    view->refreshColumns();
    EXPECT_EQ(headers(), (QStringList{QStringLiteral("Nr:"), QStringLiteral("Svenska"),
                                      QStringLiteral("Engelska")}));
    EXPECT_EQ(list().currentColumn(), 1);
    EXPECT_EQ(cell(0, 2), QStringLiteral("cat"));
    EXPECT_EQ(cell(0, 3), QString());

    // Language names are trimmed for the headers.
    history.current().setLanguageName(1, u"  Tyska ");
    view->refreshColumns();
    EXPECT_EQ(list().columnHeader(2), QStringLiteral("Tyska"));
}

TEST_F(WordListViewTest, OpeningAGlossaryWithNotesShowsTheNoteColumn) {
    settings.editor.showNotes = false;
    open({{u"a", u"b"}});
    EXPECT_FALSE(settings.editor.showNotes);
    EXPECT_EQ(list().columnCount(), 3);
    open(kFour);
    EXPECT_TRUE(settings.editor.showNotes);
    EXPECT_EQ(list().columnCount(), 4);
}

TEST_F(WordListViewTest, ColumnWidthsShareTheListWidth) {
    open(kFour);
    const int available =
        list().width() - list().style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 10;
    const int number = list().columnWidth(0);
    EXPECT_GT(number, 0);
    EXPECT_EQ(list().columnWidth(1), list().columnWidth(2) + 16);
    EXPECT_EQ(list().columnWidth(2), list().columnWidth(3));
    EXPECT_EQ(list().columnWidth(2), (available - number - 16) / 3);

    // The number column grows with the entries but never shrinks.
    std::vector<Word> many(12345, Word{u"x", u"y"});
    open(many);
    const int wide = list().columnWidth(0);
    EXPECT_GT(wide, number);
    EXPECT_GE(wide, list().fontMetrics().horizontalAdvance(cell(12344, 0)));
    list().setColumnWidth(0, wide + 30);
    view->growNumberColumn();
    EXPECT_EQ(list().columnWidth(0), wide + 30);
}

TEST_F(WordListViewTest, TypeAheadFindsTheWordInTheCurrentLanguage) {
    settings.editor.quickedit = false;
    open(kFour);
    view->setInsertionRow(1);
    list().setFocus();
    view->selectRow(0, true);

    typeText(&list(), QStringLiteral("hä"));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{3}));
    EXPECT_EQ(list().selectionMark(), 4);

    // In language 2's column the English words are searched.
    list().setCurrentColumn(2);
    const TypeAhead* typeAhead = list().findChild<TypeAhead*>();
    ASSERT_TRUE(typeAhead);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !typeAhead->isGathering(); }));
    QTest::keyClicks(&list(), QStringLiteral("d"));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !typeAhead->isGathering(); }));
    QTest::keyClicks(&list(), QStringLiteral("q"));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1}));
}

TEST_F(WordListViewTest, TypingInAFreshListBeginsTheFirstEntry) {
    open({});
    list().setFocus();
    QTest::keyClicks(&list(), QStringLiteral("h"));
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editor()->text(), QStringLiteral("h"));
    QTest::keyClicks(list().editor(), QStringLiteral("und * jycke [djur]"));
    QTest::keyClick(list().editor(), Qt::Key_Return);
    QTest::keyClicks(list().editor(), QStringLiteral("dog"));
    QTest::keyClick(list().editor(), Qt::Key_Return);
    QTest::keyClick(list().editor(), Qt::Key_Return);
    EXPECT_EQ(cell(0, 1), QStringLiteral("hund * jycke [djur]"));
}

TEST_F(WordListViewTest, QuickEditEnterAndF2) {
    open(kFour);
    list().setFocus();
    view->selectRow(1, true);

    // F2 belongs to the synonym command, not to the list.
    QTest::keyClick(&list(), Qt::Key_F2);
    EXPECT_FALSE(list().isEditing());

    QTest::keyClick(&list(), Qt::Key_Return);
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editor()->text(), QStringLiteral("hund"));
    EXPECT_EQ(list().editColumn(), 1);
    QTest::keyClick(list().editor(), Qt::Key_Escape);
    EXPECT_FALSE(list().isEditing());

    // A printable key starts an edit with that key; Space does not.
    QTest::keyClick(&list(), Qt::Key_Space);
    EXPECT_FALSE(list().isEditing());
    QTest::keyClicks(&list(), QStringLiteral("v"));
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editor()->text(), QStringLiteral("v"));
    QTest::keyClick(list().editor(), Qt::Key_Tab);
    EXPECT_FALSE(list().isEditing());
    EXPECT_EQ(list().lastEndKey(), WordTable::EndKey::Tab);

    // The new-entry row is edited from an empty text.
    view->selectRow(view->insertionRow(), true);
    QTest::keyClick(&list(), Qt::Key_Return);
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editor()->text(), QString());
    QTest::keyClick(list().editor(), Qt::Key_Return);
    EXPECT_EQ(list().lastEndKey(), WordTable::EndKey::Enter);

    settings.editor.quickedit = false;
    list().setQuickEdit(false);
    QTest::keyClicks(&list(), QStringLiteral("v"));
    EXPECT_FALSE(list().isEditing());
}

TEST_F(WordListViewTest, EditorLosingTheFocusEndsTheEditUnlessTheSpecialCharactersTakeIt) {
    open(kFour);
    QLineEdit special(view.get());
    host.specialCharacters = &special;
    QLineEdit other(view.get());
    special.show();
    other.show();

    ASSERT_TRUE(list().beginEdit(0, 1));
    special.setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(list().isEditing());
    list().editor()->setFocus();
    other.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(list().isEditing());
}

TEST_F(WordListViewTest, DoubleClickPlacesTheInsertionRowOrEditsTheCell) {
    open(kFour);
    doubleClick(1, 0);
    EXPECT_EQ(view->insertionRow(), 1);
    EXPECT_EQ(host.status, QStringLiteral("Här kommer nästa glosa att läggas till."));
    EXPECT_EQ(cell(1, 1), QStringLiteral("<< Ny >>"));

    doubleClick(3, 2, Qt::ShiftModifier);
    EXPECT_EQ(view->insertionRow(), 3);
    EXPECT_FALSE(list().isEditing());

    doubleClick(0, 2);
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editRow(), 0);
    EXPECT_EQ(list().editColumn(), 2);
    EXPECT_EQ(list().editor()->text(), QStringLiteral("cat"));
}

TEST_F(WordListViewTest, ContextMenuOpensAtTheMouseOrTheCurrentCell) {
    open(kFour);
    const QPoint at = cellCentre(2, 2);
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, at, list().viewport()->mapToGlobal(at));
    QApplication::sendEvent(list().viewport(), &mouse);
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0], list().viewport()->mapToGlobal(at));

    // From the keyboard: nothing without a selection, else at the current cell's left edge.
    QContextMenuEvent none(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    view->selectEntry(-1);
    QApplication::sendEvent(list().viewport(), &none);
    EXPECT_EQ(host.menus.size(), 1u);
    view->selectRow(1, true);
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(list().viewport(), &key);
    ASSERT_EQ(host.menus.size(), 2u);
    const QRect current = list().visualRect(list().model()->index(1, 1));
    EXPECT_EQ(host.menus[1],
              list().viewport()->mapToGlobal(QPoint(current.left(), current.center().y())));
}

TEST_F(WordListViewTest, LabelsShowTheHeaderAndReportClicks) {
    settings.editor.showEditFields = true;
    history.current().setAuthor(u"Anna & Per");
    history.current().setLanguageName(0, u"R&B");
    open(kFour);
    auto label = [&](int id) { return qobject_cast<QLabel*>(view->control(id)); };
    EXPECT_EQ(label(WordListView::kAuthorLabel)->text(), QStringLiteral("Författare: Anna & Per"));
    EXPECT_EQ(label(WordListView::kLanguage1Label)->text(), QStringLiteral("&1 R&&B:"));
    EXPECT_EQ(label(WordListView::kLanguage2Label)->text(), QStringLiteral("&2 Engelska:"));
    EXPECT_EQ(label(WordListView::kNoteLabel)->text(), QStringLiteral("&3 Anteckning:"));

    QTest::mouseClick(label(WordListView::kCommentsLabel), Qt::LeftButton);
    QTest::mouseClick(label(WordListView::kLanguage2Label), Qt::LeftButton);
    EXPECT_EQ(host.properties, (std::vector<int>{3, 1}));
}

TEST_F(WordListViewTest, EditAreaSitsUnderTheListWhenShown) {
    settings.editor.showEditFields = true;
    open(kFour);
    QWidget* edits[3] = {view->control(WordListView::kWord1Edit),
                         view->control(WordListView::kWord2Edit),
                         view->control(WordListView::kNoteEdit)};
    QWidget* labels[3] = {view->control(WordListView::kLanguage1Label),
                          view->control(WordListView::kLanguage2Label),
                          view->control(WordListView::kNoteLabel)};
    QWidget* newButton = view->control(WordListView::kNewEntryButton);
    QWidget* commit = view->control(WordListView::kCommitButton);

    EXPECT_LT(list().geometry().bottom(), edits[0]->geometry().top());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(edits[i]->isVisible());
        EXPECT_EQ(edits[i]->x(), edits[0]->x());
        EXPECT_EQ(edits[i]->width(), edits[0]->width());
        EXPECT_LE(labels[i]->geometry().right(), edits[i]->x());
        EXPECT_GE(labels[i]->y(), edits[i]->y());
        EXPECT_LE(labels[i]->geometry().bottom(), edits[i]->geometry().bottom());
        if (i > 0) {
            EXPECT_LT(edits[i - 1]->geometry().bottom(), edits[i]->y());
        }
    }
    EXPECT_LT(edits[2]->geometry().bottom(), view->height());
    EXPECT_EQ(newButton->geometry().bottom(), edits[0]->geometry().bottom());
    EXPECT_EQ(commit->geometry().bottom(), edits[1]->geometry().bottom());
    EXPECT_EQ(newButton->geometry().right(), commit->geometry().right());
    EXPECT_EQ(list().geometry().right(), commit->geometry().right());
    EXPECT_LT(edits[0]->geometry().right(), commit->x());

    settings.editor.showEditFields = false;
    view->layoutControls();
    for (QWidget* w : {edits[0], edits[1], edits[2], labels[0], newButton, commit}) {
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->isEnabled());
    }
    EXPECT_GT(list().geometry().bottom(), edits[0]->y());
    EXPECT_TRUE(list().hasFocus());
}

TEST_F(WordListViewTest, FirstSetUpAndEveryInitialisation) {
    settings.firstRun = true;
    prompter.answer(MessageAnswer::No);
    settings.editor.lang1first = false;
    // At start-up the document's New refreshes the view before its first set-up.
    createView();
    view->documentRefreshed();
    open({});
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].text.startsWith(
        QStringLiteral("Detta är första gången du kör Lexicor.")));
    EXPECT_EQ(prompter.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Information);
    // The first document of the process does not start an edit.
    EXPECT_FALSE(list().isEditing());
    EXPECT_TRUE(host.properties.empty());

    // A New after start-up names the languages first; with hidden edit fields its
    // empty glossary starts editing «<< Ny >>", here in language 2 because lang1first
    // is off.
    view->documentRefreshed();
    EXPECT_EQ(host.properties, std::vector<int>{0});
    open({});
    ASSERT_TRUE(list().isEditing());
    EXPECT_EQ(list().editRow(), 0);
    EXPECT_EQ(list().editColumn(), view->fieldToColumn(1));
    list().endEdit(false);

    // Opening a file asks for no properties; it starts with the new-entry row at the end.
    open(kFour);
    EXPECT_EQ(host.properties.size(), 1u);
    EXPECT_FALSE(list().isEditing());
    EXPECT_EQ(view->insertionRow(), 4);
    EXPECT_EQ(list().rowCount(), 5);
}

TEST(FillPlaceholders, ReplacesInOrder) {
    struct Case {
        const char16_t* text;
        QStringList arguments;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"%s glosor, %s (%s%%)",
         {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("33")},
         u"3 glosor, 1 (33%)"},
        {u"a %s b", {QStringLiteral("%s%%")}, u"a %s%% b"},
        {u"%s and %s", {QStringLiteral("x")}, u"x and "},
        {u"100% %d", {}, u"100% %d"},
        {u"end %", {}, u"end %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(QString::fromUtf16(c.text), c.arguments),
                  QString::fromUtf16(c.expected));
}

} // namespace
} // namespace lexicor::test
