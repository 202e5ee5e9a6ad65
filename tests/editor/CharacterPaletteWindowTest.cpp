#include "editor/CharacterPaletteWindow.h"

#include <ostream>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "editor/CharacterSets.h"
#include "editor/PaletteDocking.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

namespace lexicor::test {
namespace {

QString character(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

struct SetCase {
    const char* name;
    int set;
    int rows;
    int probeRow;
    char32_t probe;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class BuiltInSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(BuiltInSets, HoldTheirCharactersInOrder) {
    const SetCase& c = GetParam();
    const QStringList rows = builtInCharacterSet(c.set);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows[c.probeRow], character(c.probe));
}

INSTANTIATE_TEST_SUITE_P(SpecialCharacters, BuiltInSets,
                         ::testing::Values(SetCase{"Latin1", 1, 26, 25, U'z'},
                                           SetCase{"Latin2", 2, 32, 9, 0x00E9},
                                           SetCase{"GreekSkipsTheGaps", 3, 73, 1, 0x0384},
                                           SetCase{"GreekEnd", 3, 73, 72, 0x03CE},
                                           SetCase{"CyrillicYoAfterYe", 4, 33, 6, 0x0451},
                                           SetCase{"CyrillicEnd", 4, 33, 32, 0x044F},
                                           SetCase{"PhoneticFirst", 5, 134, 0, 0x0251},
                                           SetCase{"PhoneticLast", 5, 134, 133, 0x2198}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DockCase {
    const char* name;
    int dock;
    QRect owner;
    bool docks;
    QRect expected;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const DockCase& c, std::ostream* os) {
    *os << c.name;
}

class Docking : public ::testing::TestWithParam<DockCase> {};

// The window is 200 wide; the work area is 1000 by 700 at the origin.
TEST_P(Docking, FollowsTheRulesOfPlacementBesideTheOwner) {
    const DockCase& c = GetParam();
    const std::optional<QRect> docked =
        dockedGeometry(c.dock, c.owner, QRect(5, 5, 200, 300), QRect(0, 0, 1000, 700));
    ASSERT_EQ(docked.has_value(), c.docks);
    if (c.docks) {
        EXPECT_EQ(*docked, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpecialCharacters, Docking,
    ::testing::Values(
        DockCase{"Off", 0, QRect(300, 50, 400, 500), false, {}},
        DockCase{"Right", 2, QRect(300, 50, 400, 500), true, QRect(700, 50, 200, 500)},
        DockCase{"Left", 1, QRect(300, 50, 400, 500), true, QRect(100, 50, 200, 500)},
        DockCase{"RightHalfOffMovesInside", 2, QRect(400, 0, 500, 700), true,
                 QRect(800, 0, 200, 700)},
        DockCase{"RightMoreThanHalfOffMovesInside", 2, QRect(500, 0, 500, 700), true,
                 QRect(800, 0, 200, 700)},
        // A default main window, four fifths of the work area wide and centred, with
        // its frame: on a scaled display it left the window no room.
        DockCase{"BesideAnOwnerThatNearlyFillsTheScreen", 2, QRect(96, 51, 808, 409), true,
                 QRect(800, 51, 200, 409)},
        DockCase{"LeftHalfOffMovesInside", 1, QRect(100, 0, 300, 700), true, QRect(0, 0, 200, 700)},
        DockCase{"LeftMoreThanHalfOffMovesInside", 1, QRect(99, 0, 300, 700), true,
                 QRect(0, 0, 200, 700)},
        DockCase{"AboveTheScreenIsRefused", 2, QRect(300, -1, 400, 500), false, {}},
        DockCase{"BelowTheWorkAreaIsRefused", 2, QRect(300, 250, 400, 451), false, {}},
        DockCase{"DownToTheWorkAreaBottomDocks", 2, QRect(300, 250, 400, 450), true,
                 QRect(700, 250, 200, 450)}),
    [](const auto& info) { return std::string(info.param.name); });

class CharacterPaletteWindowTest : public ::testing::Test {
protected:
    CharacterPaletteWindow& open(int set) {
        settings.subset = set;
        window = std::make_unique<CharacterPaletteWindow>(settings, builtinResources());
        window->setTarget(&field);
        return *window;
    }

    QTreeWidget& list() { return window->list(); }
    QString rowText(int row, int column = 0) { return list().topLevelItem(row)->text(column); }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTreeWidgetItem* item = list().topLevelItem(row);
        list().scrollToItem(item);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers,
                          list().visualItemRect(item).center());
    }

    // Starts editing `row` with Enter and ends the edit with `text`.
    void editRow(int row, const QString& text) {
        list().setCurrentItem(list().topLevelItem(row));
        QTest::keyClick(&list(), Qt::Key_Return);
        auto* editor = qobject_cast<QLineEdit*>(list().indexWidget(list().currentIndex()));
        ASSERT_NE(editor, nullptr) << "no editor on row " << row;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on the next turn of the event loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list().indexWidget(list().currentIndex()); }));
    }

    std::vector<std::u16string> keys() const { return settings.keys; }

    EasyKeySettings settings;
    QLineEdit field;
    std::unique_ptr<CharacterPaletteWindow> window;
};

TEST_F(CharacterPaletteWindowTest, TheOwnSetShowsItsStringsTheShortcutsAndTheAddRow) {
    settings.keys = {u"é", u"ñ", u"ß€"};
    open(kOwnCharacterSet);
    ASSERT_EQ(list().topLevelItemCount(), 4);
    EXPECT_EQ(rowText(3), QStringLiteral("(...)"));
    EXPECT_EQ(rowText(0, 1), QStringLiteral("Ctrl+1"));
    EXPECT_EQ(rowText(2, 1), QStringLiteral("Ctrl+3"));
    EXPECT_EQ(rowText(3, 1), QString());
    EXPECT_EQ(list().headerItem()->text(1), QStringLiteral("Kommando"));

    settings.keys.assign(11, u"x");
    window->selectSet(1);
    window->selectSet(kOwnCharacterSet);
    EXPECT_EQ(rowText(9, 1), QStringLiteral("Ctrl+0"));
    EXPECT_EQ(rowText(10, 1), QString()) << "only ten shortcuts";
    window->selectSet(2);
    EXPECT_EQ(list().columnCount(), 1);
    EXPECT_EQ(list().topLevelItemCount(), 32);
}

TEST_F(CharacterPaletteWindowTest, AClickOrSpaceTypesTheRowIntoTheTarget) {
    settings.keys = {u"ßéñ"};
    open(kOwnCharacterSet);
    field.setText(QStringLiteral("ab"));
    field.setCursorPosition(1);
    clickRow(0);
    EXPECT_EQ(field.text(), QStringLiteral("aßéñb")) << "all three at the cursor";

    window->selectSet(2);
    list().setCurrentItem(list().topLevelItem(9));
    QTest::keyClick(&list(), Qt::Key_Space);
    clickRow(9, Qt::ShiftModifier);
    EXPECT_EQ(field.text(), QStringLiteral("aßéñéÉb"));

    QTextEdit notes;
    window->setTarget(&notes);
    clickRow(0);
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("à"));
}

TEST_F(CharacterPaletteWindowTest, NothingIsTypedWithoutATargetOrOnTheAddRow) {
    settings.keys = {u"é"};
    open(kOwnCharacterSet);
    clickRow(1);
    EXPECT_EQ(field.text(), QString());
    window->setTarget(nullptr);
    clickRow(0);
    EXPECT_EQ(field.text(), QString());
}

TEST_F(CharacterPaletteWindowTest, CtrlClickInABuiltInSetAddsAnOwnCharacterWithoutTyping) {
    open(2);
    clickRow(9, Qt::ControlModifier);
    clickRow(9, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(keys(), (std::vector<std::u16string>{u"é", u"É"}));
    EXPECT_EQ(field.text(), QString());
}

TEST_F(CharacterPaletteWindowTest, TheOwnSetIsEditedInPlace) {
    settings.keys = {u"a", u"b"};
    open(kOwnCharacterSet);
    editRow(1, QStringLiteral("bb"));
    EXPECT_EQ(keys(), (std::vector<std::u16string>{u"a", u"bb"}));

    editRow(2, QStringLiteral("c")); // the add row
    EXPECT_EQ(keys(), (std::vector<std::u16string>{u"a", u"bb", u"c"}));
    ASSERT_EQ(list().topLevelItemCount(), 4);
    EXPECT_EQ(rowText(3), QStringLiteral("(...)"));
    EXPECT_EQ(rowText(2, 1), QStringLiteral("Ctrl+3"));

    editRow(0, QString());
    EXPECT_EQ(rowText(0), QStringLiteral("a")) << "an empty text changes nothing";
    EXPECT_EQ(keys().size(), 3u);

    list().setCurrentItem(list().topLevelItem(0));
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(keys(), (std::vector<std::u16string>{u"bb", u"c"}));
    EXPECT_EQ(rowText(1, 1), QStringLiteral("Ctrl+2"));
    list().setCurrentItem(list().topLevelItem(2));
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(list().topLevelItemCount(), 3) << "the add row stays";
}

TEST_F(CharacterPaletteWindowTest, BuiltInSetsCannotBeEdited) {
    open(1);
    list().setCurrentItem(list().topLevelItem(0));
    QTest::keyClick(&list(), Qt::Key_F2);
    EXPECT_EQ(list().indexWidget(list().currentIndex()), nullptr);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(list().topLevelItemCount(), 26);
}

TEST_F(CharacterPaletteWindowTest, TheSetRowAndRectangleAreStoredAndComeBack) {
    settings.dock = 0;
    open(3);
    list().setCurrentItem(list().topLevelItem(5));
    window->setGeometry(120, 80, 230, 340);
    window.reset();
    EXPECT_EQ(settings.subset, 3);
    EXPECT_EQ(settings.selected, 5);
    EXPECT_EQ(settings.left, 120);
    EXPECT_EQ(settings.top, 80);
    EXPECT_EQ(settings.right, 350);
    EXPECT_EQ(settings.bottom, 420);

    CharacterPaletteWindow& again = open(settings.subset);
    again.showFirst(nullptr);
    EXPECT_EQ(again.currentSet(), 3);
    EXPECT_EQ(list().currentIndex().row(), 5);
    EXPECT_EQ(again.geometry(), QRect(120, 80, 230, 340));
}

// A stored place from a larger screen (or a smaller scale) opened the window with
// its foot below the screen.
TEST_F(CharacterPaletteWindowTest, AStoredPlacePastTheScreenOpensWhollyOnIt) {
    settings.dock = 0;
    CharacterPaletteWindow& window = open(1);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    settings.left = area.right() - 250;
    settings.top = area.bottom() - 100;
    settings.right = settings.left + 230;
    settings.bottom = settings.top + area.height() * 3 / 4;
    window.showFirst(nullptr);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
    EXPECT_EQ(window.height(), area.height() * 3 / 4) << "its size comes back as stored";
}

TEST_F(CharacterPaletteWindowTest, EscapeAndTheCloseBoxAskTheOwnerToClose) {
    open(1);
    QSignalSpy closing(window.get(), &CharacterPaletteWindow::closeRequested);
    QTest::keyClick(&list(), Qt::Key_Escape);
    window->close();
    EXPECT_EQ(closing.count(), 2);
}

} // namespace
} // namespace lexicor::test
