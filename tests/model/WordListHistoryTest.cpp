#include "model/WordListHistory.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ListFixtures.h"

namespace lexicor::test {
namespace {

// A history with undo size 10 whose current list holds three saved entries and a
// header, with nothing to undo.
WordListHistory makeHistory() {
    WordListHistory history;
    history.setUndoSize(10);
    history.current() = makeList({{u"hus", u"house", u"n", true, false},
                                  {u"bil", u"car", u""},
                                  {u"katt", u"cat", u"", false, true}});
    history.current().setHeader(u"Svenska", u"Engelska", u"Anna", u"c", true, false, u"q", u"");
    history.current().setSaved(true);
    return history;
}

TEST(WordListHistory, StartsWithOneEmptyListAndNoUndo) {
    WordListHistory history;
    EXPECT_EQ(history.current().count(), 0);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.redoCount(), 0);
    EXPECT_EQ(history.fileName(), u"");
    EXPECT_TRUE(history.current().isSaved());
    history.edit().addEntry(u"a", u"b", u"");
    EXPECT_EQ(history.undoCount(), 0) << "undo size 0 keeps no undo state";
    history.undo();
    EXPECT_EQ(history.current().count(), 1);
}

TEST(WordListHistory, UndoAndRedoRestoreHeaderEntriesAndSavedExactly) {
    WordListHistory history = makeHistory();
    const ListImage before = image(history.current());
    history.changeEntry(u"båt", u"boat", u"", 1, false);
    history.setComments(u"ny");
    const int all[] = {0, 1, 2};
    history.setFlags(0, all, FlagMode::Cycle);
    history.edit().sort(0);
    const ListImage after = image(history.current());
    ASSERT_EQ(history.undoCount(), 4);

    for (int i = 0; i < 4; ++i) {
        history.undo();
    }
    EXPECT_EQ(image(history.current()), before);
    EXPECT_TRUE(history.current().isSaved());
    EXPECT_EQ(history.redoCount(), 4);
    for (int i = 0; i < 4; ++i) {
        history.redo();
    }
    EXPECT_EQ(image(history.current()), after);
    EXPECT_FALSE(history.current().isSaved());
    history.redo();
    EXPECT_EQ(image(history.current()), after);
}

TEST(WordListHistory, TheOldestStateGoesWhenTheHistoryIsFull) {
    WordListHistory history;
    history.setUndoSize(2);
    history.edit().addEntry(u"1", u"", u"");
    history.edit().addEntry(u"2", u"", u"");
    history.edit().addEntry(u"3", u"", u"");
    EXPECT_EQ(history.stateCount(), 3);
    history.undo();
    history.undo();
    EXPECT_EQ(history.current().count(), 1) << "the state after the first change";
    history.undo();
    EXPECT_EQ(history.current().count(), 1);
    EXPECT_EQ(history.undoCount(), 0);
}

// A window frees dropped states elsewhere: each one must reach the release, whether
// it falls off a full history, is a redo state a change ends, or goes with the
// history, a new document or the history itself.
TEST(WordListHistory, HandsEveryDroppedStateToItsRelease) {
    std::vector<int> dropped; // the entry counts of the states given, in order
    {
        WordListHistory history;
        history.setUndoSize(2);
        history.setRelease([&](WordList state) { dropped.push_back(state.count()); });
        history.edit().addEntry(u"1", u"", u"");
        history.edit().addEntry(u"2", u"", u"");
        history.edit().addEntry(u"3", u"", u"");
        EXPECT_EQ(dropped, std::vector<int>({0}));
        history.undo();
        history.edit().addEntry(u"x", u"", u"");
        EXPECT_EQ(dropped, std::vector<int>({0, 3}));
        history.dropUndoHistory();
        EXPECT_EQ(dropped, std::vector<int>({0, 3, 1, 2}));
        history.newDocument();
        EXPECT_EQ(history.current().count(), 0);
        EXPECT_EQ(dropped, std::vector<int>({0, 3, 1, 2, 3}));
    }
    EXPECT_EQ(dropped, std::vector<int>({0, 3, 1, 2, 3, 0}));
}

TEST(WordListHistory, ANewChangeEndsTheRedoStates) {
    WordListHistory history = makeHistory();
    history.edit().addEntry(u"a", u"", u"");
    history.edit().addEntry(u"b", u"", u"");
    history.undo();
    history.undo();
    EXPECT_EQ(history.redoCount(), 2);
    history.edit().addEntry(u"c", u"", u"");
    EXPECT_EQ(history.redoCount(), 0);
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(history.current().word(3, 0), u"c");
}

TEST(WordListHistory, ShrinkingTheUndoSizeDropsAllStatesGrowingKeepsThem) {
    WordListHistory history = makeHistory();
    history.edit().addEntry(u"a", u"", u"");
    history.edit().addEntry(u"b", u"", u"");
    history.undo();
    history.setUndoSize(20);
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(history.redoCount(), 1);
    history.setUndoSize(5);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.redoCount(), 0);
    EXPECT_EQ(history.current().count(), 4) << "the current list stays";
}

TEST(WordListHistory, StatesBeforeASaveCountAsModified) {
    WordListHistory history = makeHistory();
    history.changeEntry(u"hus", u"home", u"n", 0, false);
    history.markOtherStatesUnsaved();
    history.current().setSaved(true);
    history.undo();
    EXPECT_FALSE(history.current().isSaved());
    history.redo();
    EXPECT_TRUE(history.current().isSaved());
}

TEST(WordListHistory, NewDocumentClearsButKeepsNamesAndAuthor) {
    WordListHistory history = makeHistory();
    history.setFileName(u"/tmp/ord.gls");
    history.edit().addEntry(u"a", u"", u"");
    history.newDocument();
    EXPECT_EQ(history.current().count(), 0);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.fileName(), u"");
    EXPECT_EQ(history.current().languageName(0), u"Svenska");
    EXPECT_EQ(history.current().author(), u"Anna");
    EXPECT_EQ(history.current().comments(), u"");
    EXPECT_TRUE(history.current().isSaved());
}

struct CheckpointCase {
    const char* name;
    std::function<void(WordListHistory&)> operation;
    bool takesCheckpoint;
};

void PrintTo(const CheckpointCase& c, std::ostream* os) {
    *os << c.name;
}

class Checkpoint : public testing::TestWithParam<CheckpointCase> {};

TEST_P(Checkpoint, IsTakenExactlyWhenTheTableSays) {
    WordListHistory history = makeHistory();
    const ListImage before = image(history.current());
    GetParam().operation(history);
    EXPECT_EQ(history.undoCount(), GetParam().takesCheckpoint ? 1 : 0);
    if (GetParam().takesCheckpoint) {
        history.undo();
        EXPECT_EQ(image(history.current()), before) << "the undo state is the list before";
    } else {
        EXPECT_EQ(image(history.current()), before) << "no checkpoint, no change";
    }
}

const int kFirst[] = {0};
const int kAll[] = {0, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    Operations, Checkpoint,
    testing::Values(
        CheckpointCase{"SameComments", [](auto& h) { h.setComments(u"c"); }, false},
        CheckpointCase{"NewComments", [](auto& h) { h.setComments(u"d"); }, true},
        CheckpointCase{"SameHeader",
                       [](auto& h) {
                           h.setHeader(u"Svenska", u"Engelska", u"Anna", u"c", true, false, u"q",
                                       u"");
                       },
                       false},
        CheckpointCase{"HeaderWithAnAbsentValue",
                       [](auto& h) {
                           h.setHeader(u"Svenska", u"Engelska", std::nullopt, u"c", true, false,
                                       u"q", u"");
                       },
                       true},
        CheckpointCase{"NewHeader",
                       [](auto& h) {
                           h.setHeader(u"Svenska", u"Tyska", u"Anna", u"c", true, false, u"q", u"");
                       },
                       true},
        CheckpointCase{"AddEntry", [](auto& h) { h.edit().addEntry(u"x", u"y", u""); }, true},
        CheckpointCase{"DeleteEntries", [](auto& h) { h.edit().deleteEntries(kFirst); }, true},
        CheckpointCase{"SameEntry", [](auto& h) { h.changeEntry(u"bil", u"car", u"", 1, true); },
                       false},
        CheckpointCase{"ChangedEntry",
                       [](auto& h) { h.changeEntry(u"bil ", u"car", u"", 1, true); }, true},
        CheckpointCase{"SameField", [](auto& h) { h.changeField(u"n", 2, 0, false); }, false},
        CheckpointCase{"ChangedField", [](auto& h) { h.changeField(u"cab", 1, 1, true); }, true},
        CheckpointCase{"SetFlagAlreadySet", [](auto& h) { h.setFlags(0, kFirst, FlagMode::Set); },
                       false},
        CheckpointCase{"ClearFlagSome", [](auto& h) { h.setFlags(1, kAll, FlagMode::Clear); },
                       true},
        CheckpointCase{"CycleFlags", [](auto& h) { h.setFlags(0, kFirst, FlagMode::Cycle); }, true},
        CheckpointCase{"ToggleFlags", [](auto& h) { h.setFlags(1, kFirst, FlagMode::Toggle); },
                       true},
        CheckpointCase{"Sort", [](auto& h) { h.edit().sort(1); }, true},
        CheckpointCase{"Shuffle", [](auto& h) { h.edit().shuffle(); }, true},
        CheckpointCase{"Move", [](auto& h) { h.edit().moveEntries(kFirst, false, -1); }, true},
        CheckpointCase{"SwapFields",
                       [](auto& h) { h.edit().swapFieldsOfEntries(kAll, true, true, 0, 1); }, true},
        CheckpointCase{"MergeEntries",
                       [](auto& h) {
                           const int others[] = {2};
                           h.edit().mergeEntries(1, others);
                       },
                       true},
        CheckpointCase{"MergeAllEvenWithoutDuplicates",
                       [](auto& h) { h.edit().mergeAllDuplicates(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordListHistory, SortOfOneEntryStillLeavesAnUndoState) {
    WordListHistory history;
    history.setUndoSize(3);
    history.current().addEntry(u"a", u"", u"");
    history.current().setSaved(true);
    history.edit().sort(0);
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_TRUE(history.current().isSaved());
}

TEST(WordListHistory, ACheckpointSharesTheUnchangedEntries) {
    WordListHistory history;
    history.setUndoSize(5);
    for (int i = 0; i < 3000; ++i) {
        history.current().addEntry(u"ord" + std::u16string(1, static_cast<char16_t>(0x100 + i)),
                                   u"word", u"");
    }
    history.changeEntry(u"ändrat", u"changed", u"", 1500, false);
    const WordList now = history.current();
    history.undo();
    const EntryStore& before = history.current().entries();
    EXPECT_FALSE(now.entries().sharesEntryWith(before, 1500));
    int sharedEntries = 0;
    int sharedBlocks = 0;
    for (int i = 0; i < now.count(); ++i) {
        sharedEntries += now.entries().sharesEntryWith(before, i) ? 1 : 0;
        sharedBlocks += now.entries().sharesBlockWith(before, i) ? 1 : 0;
    }
    EXPECT_EQ(sharedEntries, 2999);
    EXPECT_GE(sharedBlocks, 3000 - 512) << "only the changed entry's block was copied";
    EXPECT_EQ(history.current().word(1500, 0),
              u"ord" + std::u16string(1, static_cast<char16_t>(0x100 + 1500)));
}

} // namespace

} // namespace lexicor::test
