#include "editor/FindWindow.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include "ViewTestSupport.h"
#include "editor/FindResultModel.h"
#include "qt/BothLanguages.h"
#include "qt/Mnemonics.h"
#include "resources/LanguageModule.h"
#include "text/Utf.h"

namespace lexicor::test {
namespace {

// «hus» is in entries 2 and 7 (7 only without matching case), «ka» in 3, 4 and 9,
// «o» in the second word of 2, 5, 6 and 8 and in the first word of 0 and 8.
const std::vector<Word> kWords = {
    {u"sol", u"sun"},        {u"bil", u"car", u"", true, false},
    {u"hus", u"house"},      {u"kaka", u"cake", u"bakas"},
    {u"cat", u"en katt"},    {u"dörr", u"door", u"", true, true},
    {u"fönster", u"window"}, {u"Husvagn", u"caravan", u"", true, false},
    {u"bok", u"book"},       {u"skal", u"shell"},
};

class Find : public ViewFixture {
protected:
    void openGlossary(const std::vector<Word>& words = kWords) {
        open(words);
        find = std::make_unique<FindWindow>(*view, history, settings, builtinResources());
    }

    // Opens the window with a live search that does not keep the test waiting.
    FindDialog& openWindow() {
        find->openFind();
        FindDialog* dialog = find->dialog();
        EXPECT_TRUE(dialog && dialog->isVisible());
        dialog->searchTimer().setInterval(20);
        return *dialog;
    }

    template <class T>
    T* control(int id) const {
        return qobject_cast<T*>(find->dialog()->control(id));
    }

    void clickCheck(int id) {
        QCheckBox* box = control<QCheckBox>(id);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    void typeFindText(const QString& text) {
        QLineEdit* edit = control<QLineEdit>(FindDialog::kFindText);
        edit->setFocus();
        typeText(edit, text);
    }

    bool waitForSearch() {
        return QTest::qWaitFor([&] { return !find->dialog()->searchTimer().isActive(); }, 2000);
    }

    QString countText() const { return control<QLabel>(FindDialog::kCountLabel)->text(); }

    std::unique_ptr<FindWindow> find;
};

TEST_F(Find, FindNextStepsFromTheSelectionAndWraps) {
    struct Case {
        const char* name;
        std::u16string pattern;
        void (*options)(FindSettings&);
        int start;
        std::vector<int> steps; // -1: the no-match message, nothing selected
    };
    const auto none = [](FindSettings&) {};
    const Case cases[] = {
        {"wraps around the glossary", u"hus", none, 2, {7, 2, 7}},
        {"only the start matches", u"hus", [](FindSettings& f) { f.matchCase = true; }, 2, {-1}},
        {"whole words", u"hus", [](FindSettings& f) { f.wholeWord = true; }, -1, {2, -1, 2}},
        {"wildcards", u"h*s", [](FindSettings& f) { f.wildcard = true; }, 3, {7, 2, 7}},
        {"upwards with advanced search",
         u"o",
         [](FindSettings& f) {
             f.advancedSearch = true;
             f.searchDown = false;
             f.language = 1;
             f.flag1 = 2;
         },
         6,
         {2, 8, 6}},
        {"downwards with advanced search",
         u"o",
         [](FindSettings& f) {
             f.advancedSearch = true;
             f.language = 1;
             f.flag1 = 2;
         },
         6,
         {8, 2, 6}},
        {"advanced options ignored when it is off",
         u"o",
         [](FindSettings& f) {
             f.searchDown = false;
             f.language = 1;
             f.flag1 = 2;
         },
         6,
         {8, 0, 2, 5}},
        {"empty pattern walks the flagged entries",
         u"",
         [](FindSettings& f) {
             f.advancedSearch = true;
             f.flag1 = 1;
         },
         -1,
         {1, 5, 7, 1}},
    };
    openGlossary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.find = FindSettings{};
        settings.find.findText = c.pattern;
        c.options(settings.find);
        view->selectEntry(c.start);
        std::size_t messages = prompter.messages().size();
        for (int expected : c.steps) {
            if (expected < 0)
                prompter.answer(MessageAnswer::Ok);
            find->findNextMatch();
            if (expected < 0) {
                ASSERT_EQ(prompter.messages().size(), ++messages);
                EXPECT_EQ(prompter.messages().back().text,
                          QStringLiteral("Ingen passande glosa hittades."));
                EXPECT_EQ(prompter.messages().back().icon, MessageIcon::Information);
                EXPECT_EQ(prompter.messages().back().owner, view.get());
                EXPECT_TRUE(view->selectedEntries().empty());
            } else {
                EXPECT_EQ(view->selectedEntries(), std::vector<int>{expected});
                EXPECT_EQ(prompter.messages().size(), messages);
            }
        }
    }
}

TEST_F(Find, FindNextSelectsTheMatchInTheFieldOfItsColumn) {
    settings.editor.showEditFields = true;
    struct Case {
        std::u16string pattern;
        bool wildcard;
        int field;
        QString selected;
    };
    const Case cases[] = {
        {u"katt", false, WordListView::kWord2Edit, QStringLiteral("katt")},
        {u"k*t", true, WordListView::kWord2Edit, QStringLiteral("kat")},
        {u"SVAG", false, WordListView::kWord1Edit, QStringLiteral("svag")},
        {u"baka", false, WordListView::kNoteEdit, QStringLiteral("baka")},
    };
    openGlossary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected.toStdString() + " for " +
                     QString::fromStdU16String(c.pattern).toStdString());
        settings.find.findText = c.pattern;
        settings.find.wildcard = c.wildcard;
        view->selectEntry(-1);
        find->findNextMatch();
        auto* edit = qobject_cast<QLineEdit*>(view->control(c.field));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->selectedText().toLower(), c.selected);
        // Without the find window the field takes the focus.
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
    // An in-place edit ends with commit first.
    settings.find.findText = u"o";
    list().beginEdit(view->entryToRow(0), view->fieldToColumn(0));
    ASSERT_TRUE(list().isEditing());
    find->findNextMatch();
    EXPECT_FALSE(list().isEditing());
}

TEST_F(Find, SokButtonStoresTheOptionsAndKeepsTheFocusInTheWindow) {
    settings.editor.showEditFields = true;
    openGlossary();
    FindDialog& dialog = openWindow();
    // The offscreen platform does not activate windows by itself.
    QApplication::setActiveWindow(&dialog);
    typeFindText(QStringLiteral("katt"));
    clickCheck(FindDialog::kMatchCase);
    clickCheck(FindDialog::kWholeWord);
    EXPECT_EQ(settings.find.findText, u"") << "typing and the check boxes store nothing";
    clickCheck(FindDialog::kAdvancedSearch);
    QComboBox* column = control<QComboBox>(FindDialog::kColumn);
    QTest::keyClick(column, Qt::Key_Down);
    QTest::keyClick(column, Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(FindDialog::kFlag2), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(FindDialog::kFlag2), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(FindDialog::kDirection), Qt::Key_Up);

    QTest::mouseClick(control<QPushButton>(FindDialog::kFindButton), Qt::LeftButton);
    const FindSettings& f = settings.find;
    EXPECT_EQ(f.findText, u"katt");
    EXPECT_TRUE(f.matchCase);
    EXPECT_TRUE(f.wholeWord);
    EXPECT_FALSE(f.wildcard);
    EXPECT_TRUE(f.advancedSearch);
    EXPECT_FALSE(f.dictionary);
    EXPECT_EQ(f.language, 1);
    EXPECT_EQ(f.flag1, 0);
    EXPECT_EQ(f.flag2, 2);
    EXPECT_FALSE(f.searchDown);
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{4});
    auto* word2 = qobject_cast<QLineEdit*>(view->control(WordListView::kWord2Edit));
    EXPECT_EQ(word2->selectedText(), QStringLiteral("katt"));
    EXPECT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()))
        << "the focus stays in the find window";

    // With the window open, the no-match message belongs to it.
    prompter.answer(MessageAnswer::Ok);
    QTest::mouseClick(control<QPushButton>(FindDialog::kFindButton), Qt::LeftButton);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].owner, &dialog);

    // A new window starts from the stored options.
    find->closeFind();
    FindDialog& again = openWindow();
    EXPECT_NE(&again, &dialog);
    EXPECT_EQ(control<QLineEdit>(FindDialog::kFindText)->text(), QStringLiteral("katt"));
    EXPECT_TRUE(control<QCheckBox>(FindDialog::kMatchCase)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(FindDialog::kWholeWord)->isChecked());
    EXPECT_TRUE(control<QCheckBox>(FindDialog::kAdvancedSearch)->isChecked());
    EXPECT_EQ(control<QComboBox>(FindDialog::kColumn)->currentText(), QStringLiteral("2 Engelska"));
    EXPECT_EQ(control<QComboBox>(FindDialog::kFlag2)->currentText(), QStringLiteral("Ej flaggade"));
    EXPECT_EQ(control<QComboBox>(FindDialog::kDirection)->currentText(), QStringLiteral("Uppåt"));
}

TEST_F(Find, CombosAndLabelsNameTheLanguages) {
    openGlossary();
    history.current().setLanguageName(1, u"R&B");
    openWindow();
    QComboBox* column = control<QComboBox>(FindDialog::kColumn);
    ASSERT_EQ(column->count(), 4);
    EXPECT_EQ(column->itemText(0), QStringLiteral("(Alla)"));
    EXPECT_EQ(column->itemText(1), QStringLiteral("1 Svenska"));
    EXPECT_EQ(column->itemText(2), QStringLiteral("2 R&B"));
    EXPECT_EQ(column->itemText(3), QStringLiteral("3 Anteckning"));
    EXPECT_EQ(control<QLabel>(FindDialog::kFlag1Label)->text(), QStringLiteral("&1 Svenska:"));
    EXPECT_EQ(control<QLabel>(FindDialog::kFlag2Label)->text(), QStringLiteral("&2 R&&B:"));
    for (int id : {FindDialog::kFlag1, FindDialog::kFlag2}) {
        QComboBox* flags = control<QComboBox>(id);
        ASSERT_EQ(flags->count(), 3);
        EXPECT_EQ(flags->itemText(1), QStringLiteral("Flaggade"));
        EXPECT_TRUE(flags->itemIcon(0).isNull());
        EXPECT_FALSE(flags->itemIcon(1).isNull());
        EXPECT_FALSE(flags->itemIcon(2).isNull());
        EXPECT_NE(flags->itemIcon(1).cacheKey(), flags->itemIcon(2).cacheKey());
    }
    const QTableView* results = control<QTableView>(FindDialog::kResultList);
    EXPECT_EQ(results->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("R&B"));
    EXPECT_EQ(results->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Anteckning"));

    // A name changed while the window is open shows when it is opened again.
    history.current().setLanguageName(0, u"Norska");
    find->openFind();
    EXPECT_EQ(column->itemText(1), QStringLiteral("1 Norska"));
}

TEST_F(Find, DictionaryModeSearchesLiveAfterTheLastKey) {
    openGlossary();
    FindDialog& dialog = openWindow();
    EXPECT_EQ(FindDialog::kSearchDelayMs, 750);
    QTableView* results = control<QTableView>(FindDialog::kResultList);
    QAbstractItemModelTester tester(results->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(countText(), QString());

    clickCheck(FindDialog::kDictionary);
    EXPECT_TRUE(settings.find.dictionary);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(countText(), QStringLiteral("0 glosor hittade."));

    typeFindText(QStringLiteral("ka"));
    EXPECT_TRUE(dialog.searchTimer().isActive());
    EXPECT_EQ(results->model()->rowCount(), 0) << "the search waits for the timer";
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), (std::vector<int>{3, 4, 9}));
    EXPECT_EQ(countText(), QStringLiteral("3 glosor hittade."));
    EXPECT_EQ(settings.find.findText, u"ka");
    const QAbstractItemModel& model = *results->model();
    EXPECT_EQ(model.index(1, 0).data().toString(), QStringLiteral("cat"));
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("en katt"));
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("bakas"));

    typeFindText(QStringLiteral("t"));
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), std::vector<int>{4});

    // The options that change the result restart the search; the direction does not.
    control<QLineEdit>(FindDialog::kFindText)->setText(QStringLiteral("o"));
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), (std::vector<int>{0, 2, 5, 6, 8}));
    clickCheck(FindDialog::kAdvancedSearch);
    EXPECT_TRUE(dialog.searchTimer().isActive());
    ASSERT_TRUE(waitForSearch());
    QTest::keyClick(control<QComboBox>(FindDialog::kDirection), Qt::Key_Up);
    EXPECT_FALSE(dialog.searchTimer().isActive());
    QTest::keyClick(control<QComboBox>(FindDialog::kColumn), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(FindDialog::kColumn), Qt::Key_Down);
    EXPECT_TRUE(dialog.searchTimer().isActive());
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), (std::vector<int>{2, 5, 6, 8}));
    QComboBox* flag1 = control<QComboBox>(FindDialog::kFlag1);
    QTest::keyClick(flag1, Qt::Key_Down);
    QTest::keyClick(flag1, Qt::Key_Down);
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), (std::vector<int>{2, 6, 8}));
    clickCheck(FindDialog::kMatchCase);
    EXPECT_TRUE(dialog.searchTimer().isActive());
    ASSERT_TRUE(waitForSearch());

    control<QLineEdit>(FindDialog::kFindText)->clear();
    ASSERT_TRUE(waitForSearch());
    EXPECT_TRUE(dialog.resultEntries().empty());
    EXPECT_EQ(countText(), QStringLiteral("0 glosor hittade."));

    // Off, the window neither searches nor keeps a timer running.
    clickCheck(FindDialog::kDictionary);
    typeFindText(QStringLiteral("o"));
    EXPECT_FALSE(dialog.searchTimer().isActive());
}

TEST_F(Find, DictionaryModeStartsSearchingWhenTheWindowOpens) {
    openGlossary();
    settings.find.dictionary = true;
    settings.find.findText = u"hus";
    find->openFind();
    FindDialog& dialog = *find->dialog();
    EXPECT_TRUE(dialog.searchTimer().isActive());
    EXPECT_EQ(dialog.searchTimer().interval(), 750);
    ASSERT_TRUE(waitForSearch());
    EXPECT_EQ(dialog.resultEntries(), (std::vector<int>{2, 7}));
}

TEST_F(Find, SelectingResultsSelectsTheirEntries) {
    settings.editor.showEditFields = true;
    openGlossary();
    settings.find.dictionary = true;
    settings.find.findText = u"ka";
    FindDialog& dialog = openWindow();
    ASSERT_TRUE(waitForSearch());
    QTableView* results = control<QTableView>(FindDialog::kResultList);
    ASSERT_EQ(dialog.resultEntries(), (std::vector<int>{3, 4, 9}));

    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualRect(results->model()->index(2, 1)).center());
    EXPECT_EQ(view->selectedEntries(), std::vector<int>{9});
    EXPECT_EQ(qobject_cast<QLineEdit*>(view->control(WordListView::kWord1Edit))->text(),
              QStringLiteral("skal"));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      results->visualRect(results->model()->index(0, 0)).center());
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{3, 9}));

    // Rows of entries deleted since the search stay empty and select nothing.
    history.current().deleteEntries(std::vector<int>{5, 6, 7, 8, 9});
    view->redrawRows(-1, -1);
    EXPECT_EQ(results->model()->index(2, 0).data().toString(), QString());
    results->selectAll();
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{3, 4}));
}

TEST_F(Find, FindAllSelectsEveryMatch) {
    openGlossary();
    settings.find.findText = u"o";
    settings.find.advancedSearch = true;
    settings.find.language = 1;
    settings.find.flag1 = 2;
    find->findAllMatches();
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{2, 6, 8}));
    EXPECT_TRUE(host.status.startsWith(QStringLiteral("3 glosor markerade. ")));

    settings.find.advancedSearch = false;
    find->findAllMatches();
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{0, 2, 5, 6, 8}));

    // No match: the message, and the selection stays.
    settings.find.findText = u"xyz";
    prompter.answer(MessageAnswer::Ok);
    find->findAllMatches();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, QStringLiteral("Ingen passande glosa hittades."));
    EXPECT_EQ(prompter.messages()[0].owner, view.get());
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{0, 2, 5, 6, 8}));

    // From the window's button, with its options.
    openWindow();
    control<QLineEdit>(FindDialog::kFindText)->setText(QStringLiteral("HUS"));
    clickCheck(FindDialog::kMatchCase);
    prompter.answer(MessageAnswer::Ok);
    QTest::mouseClick(control<QPushButton>(FindDialog::kFindAllButton), Qt::LeftButton);
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[1].owner, find->dialog());
    clickCheck(FindDialog::kMatchCase);
    QTest::mouseClick(control<QPushButton>(FindDialog::kFindAllButton), Qt::LeftButton);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{2, 7}));
}

TEST_F(Find, LayoutFollowsTheDictionaryAndAdvancedModes) {
    openGlossary();
    FindDialog& dialog = openWindow();
    QWidget* results = control<QWidget>(FindDialog::kResultList);
    QWidget* count = control<QWidget>(FindDialog::kCountLabel);
    const int margin = results->x();
    const int advancedIds[] = {
        FindDialog::kDirectionLabel, FindDialog::kColumnLabel, FindDialog::kFlagGroup,
        FindDialog::kFlag1Label,     FindDialog::kFlag2Label,  FindDialog::kDirection,
        FindDialog::kColumn,         FindDialog::kFlag1,       FindDialog::kFlag2};
    for (bool dictionary : {false, true}) {
        for (bool advanced : {false, true}) {
            SCOPED_TRACE(std::string(dictionary ? "dictionary" : "plain") +
                         (advanced ? ", advanced" : ""));
            if (control<QCheckBox>(FindDialog::kDictionary)->isChecked() != dictionary)
                clickCheck(FindDialog::kDictionary);
            if (control<QCheckBox>(FindDialog::kAdvancedSearch)->isChecked() != advanced)
                clickCheck(FindDialog::kAdvancedSearch);
            EXPECT_EQ(settings.find.dictionary, dictionary);
            EXPECT_EQ(settings.find.advancedSearch, advanced);
            for (int id : advancedIds) {
                EXPECT_EQ(control<QWidget>(id)->isVisible(), advanced) << id;
                EXPECT_EQ(control<QWidget>(id)->isEnabled(), advanced) << id;
            }
            const QWidget* rightmost =
                control<QWidget>(advanced ? FindDialog::kDirection : FindDialog::kFindButton);
            EXPECT_EQ(dialog.width(), rightmost->geometry().right() + 1 + margin);
            EXPECT_EQ(results->isVisible(), dictionary);
            if (dictionary) {
                const int gap = count->y() - (results->geometry().bottom() + 1);
                EXPECT_GT(gap, 0);
                EXPECT_EQ(dialog.height(), count->geometry().bottom() + 1 + gap);
            } else {
                EXPECT_EQ(dialog.height(), results->y());
            }
            // Every control lies inside the window, and the list spans it.
            EXPECT_EQ(results->width(), dialog.width() - 2 * margin);
            for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible()) {
                    EXPECT_TRUE(dialog.rect().contains(child->geometry()))
                        << child->metaObject()->className();
                }
            }
            const QHeaderView* header = static_cast<QTableView*>(results)->horizontalHeader();
            EXPECT_EQ(header->sectionSize(0), results->width() * 32 / 100);
            EXPECT_EQ(header->sectionSize(2), results->width() * 30 / 100);
        }
    }
}

TEST_F(Find, EveryModeGivesEachControlItsOwnAltKeyInBothLanguages) {
    inSwedishAndEnglish([&] {
        open(kWords);
        find = std::make_unique<FindWindow>(*view, history, settings, currentResources());
        openWindow();
        for (const int mode : {FindDialog::kAdvancedSearch, FindDialog::kDictionary}) {
            clickCheck(mode);
            EXPECT_EQ(mnemonicClashes(*find->dialog()), std::vector<std::string>()) << mode;
        }
        find.reset();
    });
}

TEST_F(Find, TheUsersDialogFontGrowsTheLayout) {
    openGlossary();
    const int plainWidth = openWindow().width();
    find->closeFind();
    settings.misc.useOtherFont = true;
    settings.misc.fontName = u"DejaVu Sans";
    settings.misc.fontSize = 18;
    settings.find.dictionary = true;
    settings.find.advancedSearch = true;
    FindDialog& dialog = openWindow();
    EXPECT_EQ(dialog.font().pointSize(), 18);
    EXPECT_GT(dialog.width(), plainWidth);
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            EXPECT_TRUE(dialog.rect().contains(child->geometry()))
                << child->metaObject()->className();
            EXPECT_GE(child->height(), child->minimumSizeHint().height())
                << child->metaObject()->className();
        }
    }
}

TEST_F(Find, PlacementBesideTheMainWindowInsideTheWorkArea) {
    struct Case {
        const char* name;
        QRect main;
        QPoint expected;
    };
    const QRect workArea(0, 0, 1280, 770);
    const QSize size(300, 200);
    const Case cases[] = {
        {"right of the main window", QRect(100, 50, 600, 400), QPoint(700, 50)},
        {"main window at the right edge", QRect(680, 50, 600, 400), QPoint(980, 50)},
        {"main window past the right edge", QRect(900, 50, 600, 400), QPoint(980, 50)},
        {"main window above and left of the screen", QRect(-700, -30, 600, 400), QPoint(0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindWindow::placement(c.main, size, workArea), c.expected) << c.name;
    const QRect second(1280, 0, 1024, 740);
    EXPECT_EQ(FindWindow::placement(QRect(1000, 10, 200, 100), size, second), QPoint(1280, 10));

    // A real main window that touches the right edge of its screen.
    openGlossary();
    const QRect area = view->screen()->availableGeometry();
    view->move(area.right() + 1 - view->frameGeometry().width(), area.top() + 10);
    QApplication::processEvents();
    const FindDialog& dialog = openWindow();
    const QRect frame = dialog.frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_TRUE(view->frameGeometry().intersects(frame));
    EXPECT_EQ(frame.top(), view->frameGeometry().top());
}

TEST_F(Find, AdvancedSearchGrowsTheWindowLeftAtTheScreensRightEdge) {
    openGlossary();
    FindDialog& dialog = openWindow();
    const QRect area = dialog.screen()->availableGeometry();
    dialog.move(area.right() + 1 - dialog.frameGeometry().width(), area.top() + 40);
    const int plainWidth = dialog.frameGeometry().width();
    clickCheck(FindDialog::kAdvancedSearch);
    const QRect grown = dialog.frameGeometry();
    EXPECT_GT(grown.width(), plainWidth);
    EXPECT_EQ(grown.right(), area.right());
    EXPECT_EQ(grown.top(), area.top() + 40);

    // Away from the edge it grows to the right and stays where it was.
    dialog.move(area.topLeft() + QPoint(10, 10));
    clickCheck(FindDialog::kAdvancedSearch);
    clickCheck(FindDialog::kAdvancedSearch);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), area.topLeft() + QPoint(10, 10));
}

TEST_F(Find, ClosingDestroysTheWindowAndTheNextOpenMakesANewOne) {
    openGlossary();
    struct Case {
        const char* name;
        void (*close)(FindWindow&);
    };
    const Case cases[] = {
        {"Avbryt",
         [](FindWindow& f) {
             QTest::mouseClick(f.dialog()->control(FindDialog::kCancelButton), Qt::LeftButton);
         }},
        {"Escape", [](FindWindow& f) { QTest::keyClick(f.dialog(), Qt::Key_Escape); }},
        {"the window's close button", [](FindWindow& f) { f.dialog()->close(); }},
        {"closeFind", [](FindWindow& f) { f.closeFind(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        find->openFind();
        QPointer<FindDialog> dialog = find->dialog();
        find->openFind();
        EXPECT_EQ(find->dialog(), dialog.data()) << "at most one window";
        c.close(*find);
        EXPECT_FALSE(find->isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
    find->closeFind();

    // The window goes with the view.
    find->openFind();
    QPointer<FindDialog> dialog = find->dialog();
    find.release();
    view.reset();
    EXPECT_TRUE(dialog.isNull());
}

TEST(FindResultModel, ShowsTheTextsOfTheResultEntriesWithoutCopies) {
    WordListHistory history;
    history.current().addEntry(u"ett", u"one", u"");
    history.current().addEntry(u"två", u"two", u"ett par");
    FindResultModel model(history);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setHeaders(
        {QStringLiteral("Svenska"), QStringLiteral("Engelska"), QStringLiteral("Anteckning")});
    model.setResultEntries({1, 0});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("ett par"));
    history.current().changeEntry(u"tre", u"three", u"", 0, false);
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("three"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Engelska"));
}

} // namespace
} // namespace lexicor::test
