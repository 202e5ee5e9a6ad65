#include "app/CommandTable.h"

#include <set>

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include "app/KeyText.h"
#include "app/MenuLayout.h"
#include "resources/ResourceIds.h"
#include "resources/ResourceTable.h"
#include "resources/Resources.h"

namespace lexicor::test {
namespace {

TEST(KeyText, ReadsTheAcceleratorsOfTheMenuTexts) {
    struct Case {
        const char* text;
        QList<QKeySequence> keys;
    };
    const Case cases[] = {
        {"Ctrl+Z", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"Ctrl+Shift+C", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
        {"Ctrl+Alt+F9", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F9)}},
        {"Del", {QKeySequence(Qt::Key_Delete)}},
        {"Shift+F12", {QKeySequence(Qt::SHIFT | Qt::Key_F12)}},
        {"Ctrl+Uppil", {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
        {"Ctrl+Nedpil", {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
        {"Alt+Enter",
         {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)}},
        {"", {}},
        {"Hyper+Q", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseAccelerator(QString::fromUtf8(c.text)), c.keys) << c.text;
}

TEST(KeyText, TooltipsLoseMnemonicsAcceleratorsAndNumbering) {
    EXPECT_EQ(plainMenuText(QStringLiteral("&Ångra\tCtrl+Z")), QStringLiteral("Ångra"));
    EXPECT_EQ(plainMenuText(QStringLiteral("&4 (Spel) Alternativ\tCtrl+Alt+F4")),
              QStringLiteral("(Spel) Alternativ"));
    EXPECT_EQ(plainMenuText(QStringLiteral("Skapa &tabell...")), QStringLiteral("Skapa tabell"));
    EXPECT_EQ(plainMenuText(QStringLiteral("A && B")), QStringLiteral("A & B"));
}

class CommandTableTest : public ::testing::Test {
protected:
    CommandTableTest() {
        m_resources.addMenuText(128, 1, u"&Ångra\tCtrl+Z");
        m_resources.addMenuText(128, 2, u"&1 %1\tCtrl+Shift+C");
        m_resources.addMenuText(128, 3, u"%1 &till %2");
        m_resources.addString(2, u"Kopierar orden på %1.\nKopiera %1");
    }

    ResourceTable m_resources;
};

TEST_F(CommandTableTest, TextsPromptsAndShortcutsComeFromTheResourcesWithTheLanguageNames) {
    CommandTable table(m_resources);
    QString names[2] = {QStringLiteral("Svenska"), QStringLiteral("Engelska")};
    table.setLanguageNameSource([&](int language) { return names[language]; });

    QAction* undo = table.action(1);
    EXPECT_EQ(undo->text(), QStringLiteral("&Ångra\tCtrl+Z"));
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Ångra"));

    QAction* copy = table.action(2);
    EXPECT_EQ(copy->text(), QStringLiteral("&1 Svenska\tCtrl+Shift+C"));
    EXPECT_EQ(copy->statusTip(), QStringLiteral("Kopierar orden på Svenska."));
    EXPECT_EQ(copy->toolTip(), QStringLiteral("Kopiera Svenska"));

    names[0] = QStringLiteral("Tyska");
    table.update(3);
    EXPECT_EQ(table.action(3)->text(), QStringLiteral("Tyska &till Engelska"));
    EXPECT_EQ(table.templateText(3), QStringLiteral("%1 &till %2"));
}

TEST_F(CommandTableTest, HandlersDecideEnablingAndTheLatestOwnerTakesTheCommand) {
    CommandTable table(m_resources);
    EXPECT_FALSE(table.action(1)->isEnabled()) << "no handler: greyed";
    EXPECT_FALSE(table.execute(1));

    QObject frame;
    int frameRuns = 0;
    table.setHandler(1, &frame, [&] { ++frameRuns; });
    EXPECT_TRUE(table.action(1)->isEnabled());

    bool viewAllows = false;
    int viewRuns = 0;
    {
        QObject view;
        table.setHandler(
            1, &view, [&] { ++viewRuns; }, [&](CommandUpdate& u) { u.enable(viewAllows); });
        EXPECT_FALSE(table.action(1)->isEnabled());
        EXPECT_FALSE(table.execute(1));
        viewAllows = true;
        // Enabling is decided again when the command runs, not taken from the action.
        EXPECT_TRUE(table.execute(1));
        table.action(1)->trigger();
        EXPECT_EQ(viewRuns, 2);
        EXPECT_EQ(frameRuns, 0);
    }
    EXPECT_TRUE(table.action(1)->isEnabled());
    table.action(1)->trigger();
    EXPECT_EQ(frameRuns, 1);

    table.removeHandlers(&frame);
    EXPECT_FALSE(table.action(1)->isEnabled());
}

TEST_F(CommandTableTest, RangesChecksRadioMarksAndReplacedTexts) {
    CommandTable table(m_resources);
    QObject owner;
    int direction = 0;
    std::vector<int> ran;
    table.setRangeHandler(
        2, 3, &owner,
        [&](int id) {
            ran.push_back(id);
            direction = id - 2;
        },
        [&](CommandUpdate& u) { u.setRadio(u.id() - 2 == direction); });
    table.setHandler(
        1, &owner, [] {},
        [](CommandUpdate& u) {
            u.setCheck(true);
            u.setText(QStringLiteral("&Ny text"));
        });

    EXPECT_TRUE(table.action(2)->isChecked());
    EXPECT_FALSE(table.action(3)->isChecked());
    ASSERT_NE(table.action(3)->actionGroup(), nullptr) << "drawn as a radio item";
    EXPECT_TRUE(table.execute(3));
    EXPECT_EQ(ran, std::vector<int>{3});
    EXPECT_FALSE(table.action(2)->isChecked());
    EXPECT_TRUE(table.action(3)->isChecked());

    EXPECT_TRUE(table.action(1)->isCheckable());
    EXPECT_TRUE(table.action(1)->isChecked());
    EXPECT_EQ(table.action(1)->actionGroup(), nullptr);
    EXPECT_EQ(table.action(1)->text(), QStringLiteral("&Ny text"));
}

TEST_F(CommandTableTest, AShortcutSeesTheStateOfTheMomentItIsPressed) {
    CommandTable table(m_resources);
    QMainWindow window;
    auto* edit = new QLineEdit(&window);
    window.setCentralWidget(edit);
    window.addAction(table.action(2));
    bool allowed = false;
    int runs = 0;
    table.setHandler(
        2, &window, [&] { ++runs; }, [&](CommandUpdate& u) { u.enable(allowed); });
    table.startIdleUpdates(60000); // the timer never fires during the test
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();

    allowed = true; // no update has run since
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(runs, 1);
    allowed = false;
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(runs, 1);
    table.stopIdleUpdates();
}

TEST(MainMenu, EveryCommandHasItsTextAndTheQuizCommandsWaitForTheirWindows) {
    CommandTable table(builtinResources());
    std::set<int> seen;
    for (int id : mainMenuCommands()) {
        EXPECT_TRUE(seen.insert(id).second) << "command " << id << " appears twice";
        // The recent files after the first take their texts from the list.
        if (id <= cmd::kRecentFile1 || id > cmd::kRecentFile1 + 3) {
            EXPECT_FALSE(table.action(id)->text().isEmpty()) << "command " << id;
        }
    }
    for (int id : mainToolBarLayout()) {
        if (id != 0) {
            EXPECT_TRUE(seen.count(id)) << "toolbar button " << id << " is in no menu";
        }
    }
    for (int id = cmd::kQuizFirst; id <= cmd::kQuizLast; ++id)
        EXPECT_FALSE(table.action(id)->isEnabled());
    EXPECT_EQ(table.action(cmd::kQuizFirst)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_1));
    EXPECT_EQ(table.action(cmd::kDocumentProperties)->shortcuts().size(), 2);
}

TEST(MainMenu, TheRowContextMenuRunsFromUndoThroughTheInsertionPoint) {
    CommandTable table(builtinResources());
    std::unique_ptr<QMenu> menu(buildRowContextMenu(table, builtinResources(), nullptr));
    QList<int> ids;
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->menu())
            ids.append(a->data().toInt());
    ASSERT_FALSE(ids.isEmpty());
    EXPECT_EQ(ids.first(), cmd::kEditUndo);
    EXPECT_EQ(ids.last(), cmd::kInsertionPoint);
    EXPECT_TRUE(ids.contains(cmd::kDelete));
    EXPECT_FALSE(ids.contains(cmd::kEditFind));
    // The same actions as the main menu, so the same enabling rules.
    EXPECT_EQ(menu->actions().first(), table.action(cmd::kEditUndo));
}

} // namespace
} // namespace lexicor::test
