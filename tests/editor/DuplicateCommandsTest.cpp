#include "editor/DuplicateCommands.h"

#include <QLineEdit>

#include "ViewTestSupport.h"

namespace lexicor::test {
namespace {

const QString kNoDuplicates = QStringLiteral("Inga dubbletter hittades.");
const QString kAllChecked = QStringLiteral("Alla glosor har kontrollerats.");

QString pairQuestion(const QString& language, int first, int second, const QString& word1,
                     const QString& word2) {
    return QStringLiteral("En kopia hittades på %1, glosa nummer %2 och nummer %3 har minst ett "
                          "ord gemensamt:\r\n\r\n%4\r\n\r\n%5\r\n\r\nVill du markera dessa "
                          "glosor?")
        .arg(language)
        .arg(first)
        .arg(second)
        .arg(word1, word2);
}

// Entries that share no word, then the duplicates the test wants.
std::vector<Word> distinct(int n) {
    std::vector<Word> words(std::size_t(n), Word(u"", u""));
    for (int i = 0; i < n; ++i) {
        words[i].word1 = QStringLiteral("ord%1").arg(i).toStdU16String();
        words[i].word2 = QStringLiteral("word%1").arg(i).toStdU16String();
    }
    return words;
}

void rename(Word& word, std::u16string_view word1, std::u16string_view word2) {
    word.word1 = word1;
    word.word2 = word2;
}

class DuplicateCommandsTest : public ViewFixture {
protected:
    DuplicateCommandsTest() { history.setUndoSize(10); }

    DuplicateCommands& commands() {
        if (!m_commands)
            m_commands = std::make_unique<DuplicateCommands>(*view, history, settings.editor,
                                                             builtinResources());
        return *m_commands;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const MessageRequest& m : prompter.messages())
            texts.append(m.text);
        return texts;
    }

private:
    std::unique_ptr<DuplicateCommands> m_commands;
};

TEST_F(DuplicateCommandsTest, FindDuplicatesAsksAboutThePairAndSelectsItOnYes) {
    std::vector<Word> words = distinct(12);
    rename(words[2], u"hund", u"dog");
    rename(words[9], u"hund", u"hound");
    open(words);
    prompter.answer(MessageAnswer::Yes);
    commands().findDuplicates();
    ASSERT_EQ(prompter.messages().size(), 1u);
    const MessageRequest asked = prompter.messages()[0];
    EXPECT_EQ(asked.text, pairQuestion(QStringLiteral("Svenska"), 3, 10, QStringLiteral("hund"),
                                       QStringLiteral("hund")));
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{2, 9}));
    EXPECT_EQ(host.busyTasks, 1) << "the step ran on a worker";
    EXPECT_EQ(commands().duplicateCursor().language, 0);
    EXPECT_EQ(commands().duplicateCursor().entry, 2);
}

// No walks on to the next pair and ends where it started; a later command continues
// after the pair it showed last; Cancel stops at once.
TEST_F(DuplicateCommandsTest, TheWalkContinuesWrapsAndEndsAtItsFirstPair) {
    std::vector<Word> words = distinct(6);
    rename(words[1], u"hund", u"dog");
    rename(words[3], u"hund", u"hound");
    rename(words[4], u"katt", u"cat");
    rename(words[5], u"mjau", u"cat");
    open(words);
    const QString hund = pairQuestion(QStringLiteral("Svenska"), 2, 4, QStringLiteral("hund"),
                                      QStringLiteral("hund"));
    const QString cat = pairQuestion(QStringLiteral("Engelska"), 5, 6, QStringLiteral("cat"),
                                     QStringLiteral("cat"));
    prompter.answer(MessageAnswer::No).answer(MessageAnswer::No).answer(MessageAnswer::Ok);
    commands().findDuplicates();
    EXPECT_EQ(messageTexts(), (QStringList{hund, cat, kAllChecked}));
    EXPECT_EQ(prompter.messages()[2].icon, MessageIcon::Information);
    EXPECT_TRUE(view->selectedEntries().empty());

    // The cursor stands at the first pair again: the next command shows the second.
    prompter.answer(MessageAnswer::Yes);
    commands().findDuplicates();
    EXPECT_EQ(messageTexts().last(), cat);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{4, 5}));

    prompter.answer(MessageAnswer::Cancel);
    commands().findDuplicates();
    EXPECT_EQ(messageTexts().last(), hund);
    EXPECT_EQ(prompter.messages().size(), 5u);
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{4, 5}));
}

TEST_F(DuplicateCommandsTest, FindDuplicatesWithoutAnyReportsSo) {
    open(distinct(5));
    prompter.answer(MessageAnswer::Ok);
    commands().findDuplicates();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, kNoDuplicates);
    EXPECT_EQ(prompter.messages()[0].icon, MessageIcon::Information);
}

TEST_F(DuplicateCommandsTest, MakeOneEntryJoinsTheSelectionIntoTheFirstAsOneUndoStep) {
    open(
        {{u"katt", u"cat"}, {u"hund", u"dog", u"", false, true}, {u"jycke", u"dog"}, {u"x", u"y"}});
    view->setInsertionRow(4);
    view->selectEntries(std::vector<int>{1, 2});
    commands().mergeSelected();
    ASSERT_EQ(history.current().count(), 3);
    EXPECT_EQ(history.current().word(1, 0), u"hund * jycke");
    EXPECT_EQ(history.current().word(1, 1), u"dog");
    EXPECT_TRUE(history.current().entry(1).isFlagged(1));
    EXPECT_EQ(view->selectedEntries(), (std::vector<int>{1}));
    // The new-entry row keeps its place after the last entry.
    EXPECT_EQ(view->insertionRow(), 3);
    EXPECT_EQ(list().rowCount(), 4);
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_FALSE(history.current().isSaved());
}

// Merging everything asks first on a large glossary or when it cannot be undone,
// with No as the default; otherwise it starts at once. It reports what it did.
TEST_F(DuplicateCommandsTest, MergeAllAsksOnLargeGlossariesOrWithoutUndo) {
    struct Case {
        const char* name;
        int entries;
        int undoSize;
        bool asks;
        MessageAnswer answer;
        bool merges;
    };
    const Case cases[] = {
        {"399 entries with undo", 399, 10, false, MessageAnswer::Yes, true},
        {"400 entries, Yes", 400, 10, true, MessageAnswer::Yes, true},
        {"400 entries, No", 400, 10, true, MessageAnswer::No, false},
        {"no undo, Yes", 5, 0, true, MessageAnswer::Yes, true},
        {"no undo, No", 5, 0, true, MessageAnswer::No, false},
    };
    const QString question = QString::fromStdU16String(builtinResources().string(61030));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Word> words = distinct(c.entries);
        rename(words[0], u"hund", u"dog");
        rename(words[1], u"vovve", u"dog");
        rename(words[2], u"katt", u"cat");
        rename(words[3], u"katt", u"kitten");
        open(words);
        settings.editor.undoSize = c.undoSize;
        history.setUndoSize(c.undoSize);
        const std::size_t before = prompter.messages().size();
        const int tasksBefore = host.busyTasks;
        if (c.asks)
            prompter.answer(c.answer);
        if (c.merges)
            prompter.answer(MessageAnswer::Ok);
        commands().mergeAllDuplicatesCommand();
        const std::vector<MessageRequest> messages = prompter.messages();
        ASSERT_EQ(messages.size() - before, (c.asks ? 1u : 0u) + (c.merges ? 1u : 0u));
        if (c.asks) {
            EXPECT_EQ(messages[before].text, question);
            EXPECT_EQ(messages[before].buttons, MessageButtons::YesNo);
            EXPECT_EQ(messages[before].icon, MessageIcon::Warning);
            EXPECT_EQ(messages[before].defaultButton, MessageAnswer::No);
        }
        EXPECT_EQ(history.current().count(), c.merges ? c.entries - 2 : c.entries);
        EXPECT_EQ(host.busyTasks - tasksBefore, c.merges ? 1 : 0) << "merged on a worker";
        if (c.merges) {
            EXPECT_EQ(messages.back().text, QStringLiteral("2 glosor med synonymer slogs ihop."));
            EXPECT_EQ(list().rowCount(), c.entries - 1);
        }
        if (c.merges && c.undoSize > 0) {
            history.undo();
            EXPECT_EQ(history.current().count(), c.entries) << "one undo step";
        }
    }

    open(distinct(3));
    settings.editor.undoSize = 10;
    prompter.answer(MessageAnswer::Ok);
    commands().mergeAllDuplicatesCommand();
    EXPECT_EQ(messageTexts().last(), kNoDuplicates);
}

TEST_F(DuplicateCommandsTest, MergeAllLeavesNoMergedAwayEntryInTheFields) {
    settings.editor.showEditFields = true;
    settings.editor.undoSize = 10;
    open({{u"hund", u"dog"}, {u"vovve", u"dog"}, {u"katt", u"cat"}});
    view->selectEntry(2);
    auto* word1 = qobject_cast<QLineEdit*>(view->control(WordListView::kWord1Edit));
    ASSERT_EQ(word1->text(), QStringLiteral("katt"));
    prompter.answer(MessageAnswer::Ok);
    commands().mergeAllDuplicatesCommand();
    ASSERT_EQ(history.current().count(), 2);
    // The row selected before is the new-entry row now.
    EXPECT_EQ(word1->text(), QString());
    EXPECT_FALSE(view->changeMode());
}

// The check runs only below the entry limit and when it is switched on, asks only
// when there is a duplicate, and only Yes starts the quiz.
TEST(DuplicateCheckBeforeQuiz, AsksOnlyWhenEnabledBelowTheLimitAndWithDuplicates) {
    struct Case {
        const char* name;
        bool enabled;
        int max;
        bool duplicate;
        std::optional<MessageAnswer> answer;
        bool goesOn;
    };
    const Case cases[] = {
        {"switched off", false, 1000, true, std::nullopt, true},
        {"count equals the limit", true, 6, true, std::nullopt, true},
        {"one below the limit, Yes", true, 7, true, MessageAnswer::Yes, true},
        {"No", true, 1000, true, MessageAnswer::No, false},
        {"Cancel", true, 1000, true, MessageAnswer::Cancel, false},
        {"no duplicates", true, 1000, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        ScopedOverride<Prompter> installed(prompter);
        WordListHistory history;
        for (const Word& w : distinct(6))
            history.current().addEntry(w.word1, w.word2, w.note);
        if (c.duplicate)
            history.current().changeEntry(u"ord0", u"word1", u"", 5, false);
        EditorSettings settings;
        settings.duplicateCheckBeforeQuiz = c.enabled;
        settings.duplicateCheckBeforeQuizMax = c.max;
        if (c.answer)
            prompter.answer(*c.answer);
        RecordingHost host;
        EXPECT_EQ(checkDuplicatesBeforeQuiz(history, settings, builtinResources(), nullptr, host),
                  c.goesOn);
        EXPECT_EQ(host.busyTasks, c.enabled && c.max > 6 ? 1 : 0) << "looked on a worker";
        EXPECT_TRUE(prompter.problems().isEmpty()) << prompter.problems().join(u'\n').toStdString();
        if (c.answer) {
            const MessageRequest asked = prompter.messages().at(0);
            EXPECT_EQ(asked.text, QString::fromStdU16String(builtinResources().string(61005)));
            EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
            EXPECT_EQ(asked.defaultButton, MessageAnswer::Cancel);
        }
    }
}

} // namespace
} // namespace lexicor::test
