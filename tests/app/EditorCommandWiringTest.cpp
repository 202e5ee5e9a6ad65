#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandTable.h"
#include "app/GlossaryDocument.h"
#include "doubles/ScriptedSpeech.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordListHistory.h"
#include "platform/Speech.h"
#include "resources/ResourceIds.h"

namespace lexicor::test {
namespace {

using namespace cmd;

// The main window over a glossary of five entries, with keys going to it.
class EditorCommandWiringTest : public ::testing::Test {
public:
    EditorCommandWiringTest() {
        test::storeSettingsOfAnEarlierRun(*env.store,
                                          [](AppSettings& s) { s.editor.showEditFields = true; });
        m_app = std::make_unique<Application>(*env.store);
        EXPECT_TRUE(m_app->start({}));
        frame = m_app->mainWindow();
        WordList& list = history().current();
        for (const char16_t* w : {u"a", u"b", u"c", u"d", u"e"})
            list.addEntry(w, std::u16string(w) + u"2", u"");
        list.setSaved(true);
        frame->view().documentLoaded();
        QApplication::setActiveWindow(frame);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
    }

    ~EditorCommandWiringTest() override {
        history().current().setSaved(true);
        frame->close();
        m_app->shutDown();
        EXPECT_TRUE(env.prompter.problems().isEmpty())
            << env.prompter.problems().join(u'\n').toStdString();
    }

    WordListHistory& history() { return frame->document().history(); }
    WordListView& view() { return frame->view(); }
    WordTable& list() { return view().list(); }
    QLineEdit* edit(int id) { return qobject_cast<QLineEdit*>(view().control(id)); }
    CommandTable& commands() { return frame->commands(); }
    bool enabled(int id) { return commands().state(id).enabled(); }
    void focus(QWidget* widget) {
        widget->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
    }
    std::u16string words() {
        std::u16string result;
        for (int i = 0; i < history().current().count(); ++i)
            result += history().current().word(i, 0);
        return result;
    }

    test::AppTestEnvironment env;
    std::unique_ptr<Application> m_app;
    MainWindow* frame = nullptr;
};

TEST_F(EditorCommandWiringTest, EnablingRulesFollowTheFocusTheSelectionAndTheColumn) {
    struct State {
        const char* name;
        std::function<void(EditorCommandWiringTest&)> setUp;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    const std::vector<int> onSelection = {kEditCut,        kDelete,    kFlag,     kRemoveFlags,
                                          kInvertFlags,    kMoveUp,    kMoveDown, kMoveUpColumn,
                                          kMoveDownColumn, kMoveRight, kMoveLeft};
    auto with = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    const State states[] = {
        {"nothing selected",
         [](EditorCommandWiringTest& t) { t.focus(&t.list()); },
         {kSelectAll, kInvertSelection, kGoToPrevious, kGoToNext, kShuffle, kSortField1,
          kSortField1 + 2, kSortFalling, kShowNotes},
         with(onSelection,
              {kEditUndo, kEditRedo, kInsertionPoint, kInsertSynonym, kInsertComment})},
        {"two entries selected",
         [](EditorCommandWiringTest& t) {
             t.focus(&t.list());
             t.view().selectEntries(std::vector<int>{1, 2});
         },
         onSelection,
         {kInsertionPoint, kInsertSynonym}},
        {"one entry in the note column",
         [](EditorCommandWiringTest& t) {
             t.focus(&t.list());
             t.list().setCurrentColumn(t.view().fieldToColumn(2));
             t.view().selectEntry(1);
         },
         {kInsertionPoint, kMoveUp, kDelete},
         {kFlag, kRemoveFlags, kInvertFlags}},
        {"the new-entry row alone",
         [](EditorCommandWiringTest& t) {
             t.focus(&t.list());
             t.view().selectRow(t.view().insertionRow(), true);
         },
         {kInsertionPoint},
         {kDelete, kFlag, kMoveUp}},
        {"undo and redo steps on the list",
         [](EditorCommandWiringTest& t) {
             t.focus(&t.list());
             t.history().edit().addEntry(u"f", u"f2", u"");
             t.history().edit().addEntry(u"g", u"g2", u"");
             t.history().undo();
         },
         {kEditUndo, kEditRedo},
         {}},
        {"edit field without a text selection",
         [](EditorCommandWiringTest& t) {
             t.history().edit().addEntry(u"f", u"f2", u"");
             t.history().undo();
             t.view().selectEntry(1);
             t.focus(t.edit(WordListView::kWord1Edit));
             t.edit(WordListView::kWord1Edit)->deselect();
         },
         {kInsertSynonym, kInsertComment},
         {kEditCut, kDelete, kEditRedo, kEditUndo}},
        {"edit field with a text selection",
         [](EditorCommandWiringTest& t) {
             t.focus(t.edit(WordListView::kWord2Edit));
             // Typed, so that the field can undo it.
             QTest::keyClicks(t.edit(WordListView::kWord2Edit), QStringLiteral("ord"));
             t.edit(WordListView::kWord2Edit)->selectAll();
         },
         {kEditCut, kDelete, kEditUndo, kInsertSynonym},
         {kEditRedo}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        WordList& glossary = history().current();
        glossary.deleteAll();
        for (const char16_t* w : {u"a", u"b", u"c", u"d", u"e"})
            glossary.addEntry(w, std::u16string(w) + u"2", u"");
        history().dropUndoHistory();
        history().setUndoSize(10);
        view().documentLoaded();
        s.setUp(*this);
        for (int id : s.enabled)
            EXPECT_TRUE(enabled(id)) << "command " << id;
        for (int id : s.disabled)
            EXPECT_FALSE(enabled(id)) << "command " << id;
    }

    // Sorting needs two entries.
    history().current().deleteAll();
    history().current().addEntry(u"ensam", u"alone", u"");
    view().documentLoaded();
    for (int id = kShuffle; id <= kSortField1 + 2; ++id)
        EXPECT_FALSE(enabled(id)) << "command " << id;
}

TEST_F(EditorCommandWiringTest, KeysOnTheListRunTheCommands) {
    history().setUndoSize(10);
    focus(&list());
    list().setCurrentColumn(view().fieldToColumn(0));
    view().selectEntry(1);

    QTest::keyClick(&list(), Qt::Key_F6);
    EXPECT_EQ(words(), u"bacde");
    EXPECT_EQ(view().selectedEntries(), std::vector<int>{0});
    QTest::keyClick(&list(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(words(), u"abcde");

    QTest::keyClick(&list(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view().selectedEntries(), std::vector<int>{2});
    QTest::keyClick(&list(), Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(view().insertionRow(), 2);

    env.prompter.answer(MessageAnswer::Yes);
    view().selectEntries(std::vector<int>{0, 3});
    QTest::keyClick(&list(), Qt::Key_Delete);
    ASSERT_EQ(env.prompter.messages().size(), 1u);
    EXPECT_EQ(words(), u"bce");
    EXPECT_EQ(view().insertionRow(), 1);

    QTest::keyClick(&list(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(words(), u"abcde");
    QTest::keyClick(&list(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(words(), u"bce");

    QTest::keyClick(&list(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list().selectedRowCount(), 4);
    // F2 without an edit field inserts nothing and opens no cell.
    QTest::keyClick(&list(), Qt::Key_F2);
    EXPECT_FALSE(list().isEditing());
    QTest::keyClick(&list(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list().selectedRowCount(), 0);

    // F12 and Shift+F12 switch the number and note columns, F11 the edit fields.
    QTest::keyClick(&list(), Qt::Key_F12);
    EXPECT_FALSE(m_app->settings().editor.showWordNumber);
    EXPECT_EQ(list().columnCount(), 3);
    QTest::keyClick(&list(), Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(list().columnCount(), 2);
    QTest::keyClick(&list(), Qt::Key_F11);
    EXPECT_FALSE(edit(WordListView::kWord1Edit)->isVisible());
}

TEST_F(EditorCommandWiringTest, ShiftDeleteCutsThroughTheCopyCommand) {
    focus(&list());
    view().selectEntry(2);
    // Without anything to copy with, nothing is deleted.
    QObject copyOwner;
    bool copyWorks = false;
    std::vector<int> copied;
    commands().setHandler(
        kEditCopy, &copyOwner, [&] { copied = view().selectedEntries(); },
        [&](CommandUpdate& u) { u.enable(copyWorks); });
    QTest::keyClick(&list(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(words(), u"abcde");
    EXPECT_TRUE(env.prompter.messages().empty());

    copyWorks = true;
    env.prompter.answer(MessageAnswer::Yes);
    QTest::keyClick(&list(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(copied, std::vector<int>{2});
    EXPECT_EQ(words(), u"abde");
}

TEST_F(EditorCommandWiringTest, KeysInAnEditFieldActOnItsText) {
    history().setUndoSize(10);
    history().edit().addEntry(u"f", u"f2", u"");
    QLineEdit* field = edit(WordListView::kWord2Edit);
    focus(field);
    QTest::keyClicks(field, QStringLiteral("hund"));
    QTest::keyClick(field, Qt::Key_F2);
    EXPECT_EQ(field->text(), QStringLiteral("hund * "));
    QTest::keyClicks(field, QStringLiteral("vovve"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(history().current().count(), 6) << "Ctrl+Z in a field is the field's own undo";
    EXPECT_NE(field->text(), QStringLiteral("hund * vovve"));

    field->setText(QStringLiteral("en hund"));
    field->setSelection(3, 4);
    QTest::keyClick(field, Qt::Key_F4);
    EXPECT_EQ(field->text(), QStringLiteral("en [hund]"));
    EXPECT_EQ(field->cursorPosition(), 9);

    // Ctrl+A in a field selects its text, as in any text field; the rows stay as they are.
    view().selectEntry(0);
    focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_EQ(list().selectedRowCount(), 1);

    // Delete in a field deletes text, never entries.
    view().selectEntry(0);
    focus(field);
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(field->text(), QStringLiteral("2"));
    EXPECT_EQ(history().current().count(), 6);
    EXPECT_TRUE(env.prompter.messages().empty());
}

TEST_F(EditorCommandWiringTest, MenusShowTheLanguageNamesAndTheOptionsTheirMarks) {
    history().current().setLanguageName(0, u"Svenska");
    history().current().setLanguageName(1, u"Tyska");
    commands().updateAll();
    EXPECT_EQ(commands().action(kSortField1)->text(), QStringLiteral("&1 Svenska"));
    EXPECT_EQ(commands().action(kSortField1 + 1)->text(), QStringLiteral("&2 Tyska"));

    AppSettings& settings = m_app->settings();
    struct Option {
        int id;
        bool* value;
    };
    const Option options[] = {
        {kSortFalling, &settings.editor.sortFalling},
        {kSortGroupFlagged, &settings.editor.groupFlagged},
        {kSortByLength, &settings.editor.sortByLength},
        {kShowNotes, &settings.editor.showNotes},
        {kShowWordNumber, &settings.editor.showWordNumber},
        {kShowEditFields, &settings.editor.showEditFields},
    };
    for (const Option& o : options) {
        SCOPED_TRACE(o.id);
        const bool before = *o.value;
        commands().update(o.id);
        EXPECT_EQ(commands().action(o.id)->isChecked(), before);
        ASSERT_TRUE(commands().execute(o.id));
        EXPECT_EQ(*o.value, !before);
        EXPECT_EQ(commands().action(o.id)->isChecked(), !before);
    }
    // The sort menu runs its sort with the options as they now stand: falling off.
    EXPECT_TRUE(commands().execute(kSortField1));
    EXPECT_EQ(words(), u"edcba");
}

TEST_F(EditorCommandWiringTest, ReadAloudReadsTheCurrentCellOrTheFieldsSelectionInItsLanguage) {
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    history().current().setLanguageName(0, u"Svenska");
    history().current().setLanguageName(1, u"Engelska");
    history().current().addEntry(u"hus [n] * bostad", u"to run away", u"anteckning");
    view().documentLoaded();
    using Said = ScriptedSpeech::Said;

    EXPECT_EQ(commands().action(kReadAloud)->shortcut(), QKeySequence(Qt::Key_F5));
    focus(&list());
    list().setCurrentColumn(view().fieldToColumn(0));
    view().selectEntry(5);
    QTest::keyClick(&list(), Qt::Key_F5);
    list().setCurrentColumn(view().fieldToColumn(1));
    QTest::keyClick(&list(), Qt::Key_F5);
    EXPECT_EQ(speech.said(),
              (std::vector<Said>{{u"hus, bostad"_qs, u"sv"_qs}, {u"to run away"_qs, u"en"_qs}}));

    // The note has no language of its own.
    list().setCurrentColumn(view().fieldToColumn(2));
    EXPECT_FALSE(enabled(kReadAloud));

    speech.forget();
    QLineEdit* field = edit(WordListView::kWord2Edit);
    focus(field);
    field->setText(QStringLiteral("to run away"));
    field->setSelection(3, 3);
    QTest::keyClick(field, Qt::Key_F5);
    EXPECT_EQ(speech.said(), (std::vector<Said>{{u"run"_qs, u"en"_qs}}));
}

TEST_F(EditorCommandWiringTest, ReadAloudReachesTheServiceOnFirstUseAndReadsWhenItAnswers) {
    ScriptedSpeech speech(Speech::State::starting);
    speech.unstart();
    ScopedOverride<Speech> speechOverride{speech};
    history().current().setLanguageName(0, u"Svenska");
    history().current().addEntry(u"hus [n] * bostad", u"house", u"");
    view().documentLoaded();
    focus(&list());
    list().setCurrentColumn(view().fieldToColumn(0));
    view().selectEntry(5);

    // Keeping the command up to date costs the service nothing.
    commands().update(kReadAloud);
    EXPECT_TRUE(enabled(kReadAloud));
    EXPECT_FALSE(speech.started());

    QTest::keyClick(&list(), Qt::Key_F5);
    EXPECT_TRUE(speech.started());
    EXPECT_TRUE(speech.said().empty());
    commands().update(kReadAloud);
    EXPECT_FALSE(enabled(kReadAloud));
    EXPECT_EQ(commands().action(kReadAloud)->toolTip(), u"Talsyntesen startar..."_qs);

    speech.answer(Speech::State::ready);
    EXPECT_EQ(speech.said(), (std::vector<ScriptedSpeech::Said>{{u"hus, bostad"_qs, u"sv"_qs}}));
    // Read once: a later answer reads nothing again.
    speech.answer(Speech::State::ready);
    EXPECT_EQ(speech.said().size(), 1U);
}

TEST_F(EditorCommandWiringTest, ReadAloudWithoutAServiceIsGreyAndSaysWhatToInstall) {
    // The test environment's speech is missing.
    focus(&list());
    list().setCurrentColumn(view().fieldToColumn(0));
    view().selectEntry(1);
    commands().update(kReadAloud);
    QAction* action = commands().action(kReadAloud);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_TRUE(action->toolTip().contains(u"speech-dispatcher och espeak-ng"_qs))
        << action->toolTip().toStdString();
    EXPECT_EQ(action->statusTip(), action->toolTip());

    // Once the service answers, the command is live and its own texts come back.
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    commands().update(kReadAloud);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->toolTip(), u"Läs upp"_qs);
}

TEST_F(EditorCommandWiringTest, ALanguageWithoutAVoiceIsToldOnceInTheStatusLine) {
    ScriptedSpeech speech;
    ScopedOverride<Speech> speechOverride{speech};
    history().current().setLanguageName(0, u"Klingonska");
    focus(&list());
    list().setCurrentColumn(view().fieldToColumn(0));
    view().selectEntry(1);
    QTest::keyClick(&list(), Qt::Key_F5);
    EXPECT_EQ(frame->statusText(), u"Det finns ingen röst som läser Klingonska."_qs);

    frame->setStatusText(QString());
    QTest::keyClick(&list(), Qt::Key_F5);
    EXPECT_EQ(frame->statusText(), QString());
    EXPECT_TRUE(speech.said().empty());
    EXPECT_TRUE(env.prompter.messages().empty());
}

} // namespace
} // namespace lexicor::test
