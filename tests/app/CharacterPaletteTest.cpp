#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "editor/CharacterPaletteWindow.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "games/QuizDialog.h"
#include "qt/ModalDialogs.h"
#include "resources/ResourceIds.h"

namespace lexicor::test {
namespace {

class CharacterPaletteTest : public RunningAppTest {
protected:
    // The main window in front with the first word field focused.
    QLineEdit& startInWordField(const std::function<void(AppSettings&)>& change = {}) {
        storeSettingsOfAnEarlierRun(*env.store, [&](AppSettings& s) {
            s.editor.showEditFields = true;
            if (change)
                change(s);
        });
        MainWindow& frame = start();
        QApplication::setActiveWindow(&frame);
        auto* edit = qobject_cast<QLineEdit*>(frame.view().control(WordListView::kWord1Edit));
        EXPECT_NE(edit, nullptr);
        edit->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        return *edit;
    }

    CharacterPaletteWindow* window() { return m_app->specialCharacters(); }
};

TEST_F(CharacterPaletteTest, F9OpensTheWindowBringsItToTheFrontAndClosesIt) {
    QLineEdit& edit = startInWordField();
    QTest::keyClick(&edit, Qt::Key_F9);
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window(); }));

    QApplication::setActiveWindow(m_app->mainWindow());
    edit.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }));
    CharacterPaletteWindow* first = window();
    QTest::keyClick(&edit, Qt::Key_F9);
    EXPECT_EQ(window(), first) << "at most one window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window(); }));

    QTest::keyClick(&window()->list(), Qt::Key_F9);
    EXPECT_EQ(window(), nullptr);
    QTest::keyClick(&edit, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window(), nullptr) << "Ctrl+Alt+F9 is the memory game's";
    quit();
}

TEST_F(CharacterPaletteTest, ACharacterGoesToTheFieldThatHadTheFocusLast) {
    QLineEdit& edit = startInWordField([](AppSettings& s) { s.easyKey.subset = 2; });
    m_app->mainWindow()->commands().action(cmd::kSpecialCharacters)->trigger();
    ASSERT_NE(window(), nullptr);
    QTreeWidget& list = window()->list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    list.setCurrentItem(list.topLevelItem(9));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(edit.text(), QStringLiteral("é"));
    quit();
}

TEST_F(CharacterPaletteTest, ACellEditStaysOpenWhileTheWindowIsUsed) {
    startInWordField([](AppSettings& s) { s.easyKey.subset = 1; });
    WordTable& table = m_app->mainWindow()->view().list();
    table.setFocus();
    ASSERT_TRUE(table.beginEdit(table.rowCount() - 1, 1));
    QLineEdit& cell = *table.editor();
    QTest::keyClicks(&cell, QStringLiteral("caf"));
    m_app->showSpecialCharacters();
    ASSERT_NE(window(), nullptr);
    QTreeWidget& list = window()->list();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    ASSERT_TRUE(table.isEditing()) << "activating the window ended the edit";
    // Another set, chosen in the set's popup list, which takes the focus for a while.
    auto* sets = window()->findChild<QComboBox*>();
    ASSERT_NE(sets, nullptr);
    sets->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sets->view()->hasFocus(); }));
    QTest::keyClick(sets->view(), Qt::Key_Down);
    QTest::keyClick(sets->view(), Qt::Key_Return);
    ASSERT_EQ(sets->currentIndex(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    list.setCurrentItem(list.topLevelItem(9));
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(cell.text(), QStringLiteral("café"));
    table.endEdit(false);
    quit();
}

TEST_F(CharacterPaletteTest, TheWindowDocksBesideTheActivatedWindowAndIsStoredAtExit) {
    startInWordField([](AppSettings& s) {
        s.easyKey.dock = 1;
        s.easyKey.subset = 1;
    });
    MainWindow& frame = *m_app->mainWindow();
    frame.setGeometry(400, 100, 500, 400);
    m_app->showSpecialCharacters();
    ASSERT_NE(window(), nullptr);
    const QRect frameRect = frame.frameGeometry();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window()->frameGeometry().right() + 1 == frameRect.left(); }));
    EXPECT_EQ(window()->frameGeometry().top(), frameRect.top());
    EXPECT_EQ(window()->frameGeometry().height(), frameRect.height());

    window()->list().setCurrentItem(window()->list().topLevelItem(2));
    const QRect placed = window()->geometry();
    quit();
    const std::unique_ptr<RegistryStore> store = env.reopenedStore();
    AppSettings stored(*store);
    stored.load();
    EXPECT_EQ(stored.easyKey.selected, 2);
    EXPECT_EQ(stored.easyKey.left, placed.left());
    EXPECT_EQ(stored.easyKey.bottom, placed.top() + placed.height());
}

// Whether Qt counts a window as blocked by a modal one: it says so by events.
class BlockedState : public QObject {
public:
    explicit BlockedState(QWidget& window) { window.installEventFilter(this); }
    bool blocked() const { return m_blocked; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            m_blocked = event->type() == QEvent::WindowBlocked;
        return false;
    }

private:
    bool m_blocked = false;
};

// Where the window does not dock (docking off, or a desktop that places windows
// itself) it must still take clicks while a quiz holds the rest of the program.
TEST_F(CharacterPaletteTest, TheWindowStaysUsableBesideAQuizWhereItDoesNotDock) {
    startInWordField([](AppSettings& s) { s.easyKey.dock = 0; });
    MainWindow& frame = *m_app->mainWindow();
    frame.document().history().edit().addEntry(u"hus", u"house", u"");
    m_app->showSpecialCharacters();
    ASSERT_NE(window(), nullptr);
    const QRect placed = window()->frameGeometry();
    BlockedState palette(*window());

    bool usable = false;
    const auto onQuiz = whenModal<QuizDialog>([&](QuizDialog* quiz) {
        QApplication::setActiveWindow(quiz);
        usable = QTest::qWaitFor([&] { return !palette.blocked(); }, 2000);
        quiz->done(QDialog::Accepted);
    });
    frame.commands().execute(cmd::kQuizFirst);
    EXPECT_TRUE(usable) << "blocked by the quiz window";
    EXPECT_EQ(window()->frameGeometry(), placed) << "docking is off";
    frame.document().history().current().setSaved(true);
    quit();
}

} // namespace
} // namespace lexicor::test
