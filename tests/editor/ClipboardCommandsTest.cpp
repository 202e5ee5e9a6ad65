#include "editor/ClipboardCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include "ViewTestSupport.h"
#include "editor/EditorCommands.h"
#include "files/ClipboardFormats.h"
#include "platform/Clipboard.h"
#include "text/CodePage.h"

namespace lexicor::test {
namespace {

const QString kOwnUnicode = QStringLiteral("application/x-lexicor-2.3-unicode");
const QString kOwnAnsi = QStringLiteral("application/x-lexicor-2.3");

QByteArray utf16Block(const std::u16string& text) {
    const std::string block = unicodeClipboardBlock(text);
    return QByteArray(block.data(), qsizetype(block.size()));
}

class ClipboardCommandsTest : public ViewFixture {
protected:
    ClipboardCommandsTest() { history.setUndoSize(10); }

    std::vector<std::u16string> column(int field) const {
        std::vector<std::u16string> result;
        for (int i = 0; i < history.current().count(); ++i)
            result.emplace_back(history.current().entry(i).text(field));
        return result;
    }
};

// Through the platform's own clipboard: every format is there, the text reads as
// lines for other programs, and pasting the copy elsewhere keeps words, notes and
// flags in order as one undo step at the insertion row.
TEST_F(ClipboardCommandsTest, CopyOfAllColumnsRoundTripsThroughTheSystemClipboard) {
    open({{u"göra", u"do {sth}", u"", true, false},
          {u"katt", u"cat", u"djur"},
          {u"hund [djur] * vovve", u"dog €", u"bra", false, true}});
    ClipboardCommands commands(*view, history, builtinResources());
    view->selectEntries(std::vector<int>{0, 2});
    commands.copyEntries(-1);
    EXPECT_EQ(host.busyTasks, 1) << "built on a worker";

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), QStringLiteral("göra\tdo {sth}\t\nhund [djur] * vovve\tdog €\tbra\n"));
    EXPECT_EQ(mime->data(QStringLiteral("text/rtf")),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\b g\\u246?ra}{\\tab}{do \\{sth\\}}{\\tab}{}"
                         "{\\par }{hund [djur] * vovve}{\\tab}{\\b dog \\u8364?}{\\tab}{bra}"
                         "{\\par }}"));
    const std::u16string own = u"1\r\ngöra\r\n0\r\ndo {sth}\r\n\r\n"
                               u"0\r\nhund [djur] * vovve\r\n1\r\ndog €\r\nbra\r\n";
    EXPECT_EQ(mime->data(kOwnUnicode), utf16Block(own));
    const std::string ownAnsi = text::toAnsi(own) + '\0';
    EXPECT_EQ(mime->data(kOwnAnsi), QByteArray(ownAnsi.data(), qsizetype(ownAnsi.size())));
    const std::string ansi =
        text::toAnsi(u"göra\tdo {sth}\t\r\nhund [djur] * vovve\tdog €\tbra\r\n") + '\0';
    EXPECT_EQ(mime->data(ansiTextMimeType()), QByteArray(ansi.data(), qsizetype(ansi.size())));

    // Into another glossary, between its two entries.
    open({{u"a", u"1"}, {u"b", u"2"}});
    view->setInsertionRow(1);
    ASSERT_TRUE(commands.canPaste());
    commands.pasteEntries();
    EXPECT_EQ(column(0),
              (std::vector<std::u16string>{u"a", u"göra", u"hund [djur] * vovve", u"b"}));
    EXPECT_EQ(column(2), (std::vector<std::u16string>{u"", u"", u"bra", u""}));
    EXPECT_TRUE(history.current().entry(1).isFlagged(0));
    EXPECT_FALSE(history.current().entry(1).isFlagged(1));
    EXPECT_FALSE(history.current().entry(2).isFlagged(0));
    EXPECT_TRUE(history.current().entry(2).isFlagged(1));
    EXPECT_EQ(view->insertionRow(), 3);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1, 2}));
    EXPECT_EQ(host.status, QStringLiteral("2 glosor klistrades in."));
    EXPECT_EQ(list().rowCount(), 5);
    EXPECT_EQ(cell(3, view->fieldToColumn(0)), QStringLiteral("<< Ny >>"));
    EXPECT_EQ(history.undoCount(), 1);
    history.undo();
    EXPECT_EQ(history.current().count(), 2);
}

TEST_F(ClipboardCommandsTest, CopyOfOneColumnIsTextAndRtfOnlyAndPastesNothingBack) {
    open({{u"göra", u"do", u"", false, true}, {u"katt", u"cat", u"djur"}});
    MemoryClipboard clipboard;
    ClipboardCommands commands(*view, history, builtinResources(), &clipboard);
    view->selectEntry(0);
    commands.copyEntries(1);
    EXPECT_EQ(clipboard.content().text(), QStringLiteral("do\n"));
    EXPECT_EQ(clipboard.data(QStringLiteral("text/rtf")),
              QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\b do}{\\par }}"));
    EXPECT_FALSE(clipboard.hasFormat(kOwnUnicode));
    EXPECT_FALSE(clipboard.hasFormat(kOwnAnsi));

    commands.pasteEntries();
    EXPECT_EQ(history.current().count(), 2);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(host.status, QStringLiteral("Inga glosor kunde klistras in."));

    // The note column.
    view->selectEntries(std::vector<int>{0, 1});
    commands.copyEntries(2);
    EXPECT_EQ(clipboard.content().text(), QStringLiteral("\ndjur\n"));
}

// Paste takes the richest format on offer and reads it by its own rules.
TEST_F(ClipboardCommandsTest, PasteTakesTheFirstFormatOfThePreferenceOrder) {
    const std::u16string ownOther = u"1\r\nord\r\n1\r\nword\r\nnot\r\n";
    const std::string ownAnsi = text::toAnsi(u"0\r\nhus\r\n1\r\nhouse\r\n\r\n") + '\0';
    const std::string plainAnsi = text::toAnsi(u"bil;car\r\n") + '\0';
    struct Case {
        const char* name;
        bool ownUnicode, ownAnsiFormat, text, ansiText;
        std::vector<std::u16string> words1;
        bool flag2;
    };
    const Case cases[] = {
        {"all formats", true, true, true, true, {u"ord"}, true},
        {"own ANSI before text", false, true, true, true, {u"hus"}, true},
        {"text before ANSI text", false, false, true, true, {u"katt"}, false},
        {"ANSI text alone", false, false, false, true, {u"bil"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open({});
        MemoryClipboard clipboard;
        ClipboardData data;
        if (c.ownUnicode)
            data.setData(kOwnUnicode, utf16Block(ownOther));
        if (c.ownAnsiFormat)
            data.setData(kOwnAnsi, QByteArray(ownAnsi.data(), qsizetype(ownAnsi.size())));
        if (c.text)
            data.setText(QStringLiteral("katt\tcat\n"));
        if (c.ansiText)
            data.setData(ansiTextMimeType(),
                         QByteArray(plainAnsi.data(), qsizetype(plainAnsi.size())));
        clipboard.put(data);
        ClipboardCommands(*view, history, builtinResources(), &clipboard).pasteEntries();
        EXPECT_EQ(column(0), c.words1);
        ASSERT_EQ(history.current().count(), 1);
        EXPECT_EQ(history.current().entry(0).isFlagged(1), c.flag2);
        EXPECT_EQ(host.status, QStringLiteral("1 glosor klistrades in."));
    }

    // An empty clipboard: nothing happens and nothing is said.
    open({{u"a", u"1"}});
    host.status = QStringLiteral("before");
    MemoryClipboard empty;
    ClipboardCommands commands(*view, history, builtinResources(), &empty);
    EXPECT_FALSE(commands.canPaste());
    commands.pasteEntries();
    EXPECT_EQ(history.current().count(), 1);
    EXPECT_EQ(host.status, QStringLiteral("before"));
}

// Text from another program ends its lines with LF alone; each line finds its own
// separator and bad lines are skipped, and only the count tells.
TEST_F(ClipboardCommandsTest, PlainTextFromAnotherProgramSplitsLineByLine) {
    open({{u"a", u"1"}});
    view->setInsertionRow(0);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("hund\tdog\nhund;dog;djur\na;b;c;d\nto be - att vara\n* katt : cat *\n"
                       "katt:\nutan\r\nen röd bil"));
    ClipboardCommands commands(*view, history, builtinResources());
    commands.pasteEntries();
    EXPECT_EQ(column(0),
              (std::vector<std::u16string>{u"hund", u"hund", u"to be", u"katt", u"en", u"a"}));
    EXPECT_EQ(column(1),
              (std::vector<std::u16string>{u"dog", u"dog", u"att vara", u"cat", u"röd", u"1"}));
    EXPECT_EQ(column(2), (std::vector<std::u16string>{u"", u"djur", u"", u"", u"bil", u""}));
    EXPECT_EQ(host.status, QStringLiteral("5 glosor klistrades in."));
    EXPECT_EQ(view->insertionRow(), 5);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(history.undoCount(), 1);
}

// The lines are read and inserted on a worker. The window serves its events meanwhile
// and they still see the glossary as it was; the paste lands whole afterwards.
TEST_F(ClipboardCommandsTest, PasteIsReadOnAWorkerWhileTheWindowShowsTheGlossaryAsItWas) {
    open({{u"a", u"1"}});
    QGuiApplication::clipboard()->setText(QStringLiteral("hund\tdog\nkatt\tcat\n"));
    bool busyMeanwhile = false;
    int entriesMeanwhile = -1;
    int rowsMeanwhile = -1;
    // Posted before the work starts, so the busy state's own loop runs it.
    QMetaObject::invokeMethod(
        view.get(),
        [&] {
            busyMeanwhile = host.busy.isBusy();
            entriesMeanwhile = history.current().count();
            rowsMeanwhile = view->count();
        },
        Qt::QueuedConnection);
    ClipboardCommands(*view, history, builtinResources()).pasteEntries();
    EXPECT_EQ(host.busyTasks, 1);
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_EQ(entriesMeanwhile, 1);
    EXPECT_EQ(rowsMeanwhile, 1);
    EXPECT_EQ(column(0), (std::vector<std::u16string>{u"a", u"hund", u"katt"}));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1, 2}));
    EXPECT_EQ(history.undoCount(), 1);
}

// With an edit control focused, Copy and Paste are the control's own.
TEST_F(ClipboardCommandsTest, EditFocusLeavesCopyAndPasteToTheEditControl) {
    open({{u"katt", u"cat"}});
    MemoryClipboard clipboard;
    ScopedOverride<Clipboard> installed(clipboard);
    ClipboardCommands commands(*view, history, builtinResources());
    view->selectEntry(0);
    EXPECT_TRUE(commands.canCopy());

    auto* edit = qobject_cast<QLineEdit*>(view->control(WordListView::kNoteEdit));
    settings.editor.showEditFields = true;
    view->layoutControls();
    edit->setText(QStringLiteral("en katt"));
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(EditorCommands::focusedEdit(), edit);
    edit->deselect();
    EXPECT_FALSE(commands.canCopy());
    edit->setSelection(3, 4);
    EXPECT_TRUE(commands.canCopy());

    QGuiApplication::clipboard()->clear();
    commands.copyCommand();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("katt"));
    EXPECT_FALSE(clipboard.content().text().has_value());

    QGuiApplication::clipboard()->setText(QStringLiteral("hund;dog "));
    edit->setCursorPosition(0);
    commands.pasteCommand();
    EXPECT_EQ(edit->text(), QStringLiteral("hund;dog en katt"));
    EXPECT_EQ(history.current().count(), 1);

    // Without the edit focus, the entries.
    list().setFocus();
    QApplication::processEvents();
    view->selectEntry(0);
    commands.copyCommand();
    EXPECT_EQ(clipboard.content().text(), QStringLiteral("katt\tcat\t\n"));
}

} // namespace
} // namespace lexicor::test
