#include "model/WordList.h"

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "model/Random.h"

namespace lexicor::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(WordList, ClearKeepsNamesAndAuthorOnly) {
    WordList list = makeList({{u"hus", u"house"}});
    list.setHeader(u"Svenska", u"Engelska", u"Anna", u"kommentar", true, true, u"q1", u"q2");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.isSaved());
    EXPECT_EQ(list.languageName(0), u"Svenska");
    EXPECT_EQ(list.languageName(1), u"Engelska");
    EXPECT_EQ(list.author(), u"Anna");
    EXPECT_EQ(list.comments(), u"");
    for (int lang = 0; lang < 2; ++lang) {
        EXPECT_EQ(list.customQuestion(lang), u"");
        EXPECT_FALSE(list.customQuestionEnabled(lang));
    }
}

TEST(WordList, DeleteAllClearsSavedOnlyWhenThereWereEntries) {
    WordList empty;
    empty.deleteAll();
    EXPECT_TRUE(empty.isSaved());
    WordList list = makeList({{u"a", u"b"}});
    list.setComments(u"kept");
    list.setSaved(true);
    list.deleteAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_FALSE(list.isSaved());
    EXPECT_EQ(list.comments(), u"kept");
}

struct HeaderChange {
    const char* name;
    std::function<void(WordList&)> change;
    bool staysSaved;
};

void PrintTo(const HeaderChange& c, std::ostream* os) {
    *os << c.name;
}

class HeaderSetter : public testing::TestWithParam<HeaderChange> {};

// The fixture list: names "Svenska"/"Engelska", author "Anna", comments "c",
// question 0 "q" enabled.
TEST_P(HeaderSetter, ClearsSavedOnlyOnARealChange) {
    WordList list;
    list.setHeader(u"Svenska", u"Engelska", u"Anna", u"c", true, false, u"q", std::nullopt);
    list.setSaved(true);
    GetParam().change(list);
    EXPECT_EQ(list.isSaved(), GetParam().staysSaved);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, HeaderSetter,
    testing::Values(
        HeaderChange{"SameName", [](WordList& l) { l.setLanguageName(0, u"Svenska"); }, true},
        HeaderChange{"NewName", [](WordList& l) { l.setLanguageName(1, u"Tyska"); }, false},
        HeaderChange{"SameAuthor", [](WordList& l) { l.setAuthor(u"Anna"); }, true},
        HeaderChange{"NewAuthor", [](WordList& l) { l.setAuthor(u"Bo"); }, false},
        HeaderChange{"SameComments", [](WordList& l) { l.setComments(u"c"); }, true},
        HeaderChange{"NewComments", [](WordList& l) { l.setComments(u""); }, false},
        HeaderChange{"SameEnabled", [](WordList& l) { l.setCustomQuestionEnabled(0, true); }, true},
        HeaderChange{"NewEnabled", [](WordList& l) { l.setCustomQuestionEnabled(1, true); }, false},
        HeaderChange{"SameQuestion", [](WordList& l) { l.setCustomQuestion(0, u"q"); }, true},
        HeaderChange{"EmptyQuestionDisables", [](WordList& l) { l.setCustomQuestion(0, u""); },
                     false},
        HeaderChange{"AllSame",
                     [](WordList& l) {
                         l.setHeader(u"Svenska", std::nullopt, u"Anna", u"c", true, false, u"q",
                                     u"");
                     },
                     true},
        HeaderChange{"HeaderFlagOnly",
                     [](WordList& l) {
                         l.setHeader(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                                     false, std::nullopt, std::nullopt);
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordList, CustomQuestionAndItsFlag) {
    WordList list;
    list.setCustomQuestionEnabled(0, true);
    list.setCustomQuestion(0, u"Vad är %word?");
    EXPECT_TRUE(list.customQuestionEnabled(0)) << "a text leaves the flag as it was";
    list.setCustomQuestion(0, u"");
    EXPECT_FALSE(list.customQuestionEnabled(0));

    // The flags are set before the questions, so an empty question wins.
    list.setHeader(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true, true, u"", u"x");
    EXPECT_FALSE(list.customQuestionEnabled(0));
    EXPECT_TRUE(list.customQuestionEnabled(1));
    EXPECT_EQ(list.customQuestion(1), u"x");
}

TEST(WordList, QuestionTextFillsInTheVariables) {
    WordList list = makeList({{u"hund [djur]", u"dog", u"husdjur"}});
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    EXPECT_EQ(list.questionText(u"Vad heter \"%word\" på %to?", 0, 0),
              u"Vad heter \"hund [djur]\" på Engelska?");
    EXPECT_EQ(list.questionText(u"%word/%answer/%note/%from/%to/%word", 1, 0),
              u"dog/hund [djur]/husdjur/Engelska/Svenska/dog");
}

// The counts are kept per block of entries; every kind of change must show in them,
// in the changed copy only.
TEST(WordList, CountsFollowChangesInTheChangedCopyOnly) {
    WordList list;
    for (int i = 0; i < 2000; ++i) {
        list.addEntry(u"ord", u"word", i % 10 == 0 ? u"not" : u"", {.flag1 = i % 2 == 0});
    }
    ASSERT_EQ(list.flagCount(0), 1000);
    ASSERT_EQ(list.anyNote(), true);
    const int some[] = {1, 3, 1999};
    list.setFlags(1, some, FlagMode::Set);
    list.setFlags(0, some, FlagMode::Toggle);
    EXPECT_EQ(list.flagCount(0), 1003);
    EXPECT_EQ(list.flagCount(1), 3);

    const WordList before = list;
    list.changeField(u"", 2, 0, false);
    list.deleteEntries(std::vector<int>{10, 20});
    list.addEntry(u"ny", u"new", u"", {.flag1 = true, .flag2 = true, .insertAt = 5});
    list.sort(0, {.ascending = false});
    EXPECT_EQ(list.flagCount(0), 1002);
    EXPECT_EQ(list.flagCount(1), 4);
    std::vector<int> notes;
    for (int i = 0; i < list.count(); ++i) {
        if (list.entry(i).hasNote()) {
            notes.push_back(i);
        }
    }
    EXPECT_EQ(notes.size(), 197u);
    EXPECT_EQ(list.noteCount(), 197);
    list.deleteEntries(notes);
    EXPECT_FALSE(list.anyNote());

    EXPECT_EQ(before.flagCount(0), 1003);
    EXPECT_EQ(before.flagCount(1), 3);
    EXPECT_TRUE(before.anyNote());
}

// Appends add to the last block's counts instead of having them walked again; counts
// asked for between appends, a copy sharing the last block, and an appended entry that
// is dropped again must all still show.
TEST(WordList, CountsFollowEntriesAppendedAsAFileIsRead) {
    auto expectCounts = [](const WordList& list) {
        int notes = 0;
        int flagged[2] = {0, 0};
        for (int i = 0; i < list.count(); ++i) {
            notes += list.entry(i).hasNote() ? 1 : 0;
            flagged[0] += list.isFlagged(0, i) ? 1 : 0;
            flagged[1] += list.isFlagged(1, i) ? 1 : 0;
        }
        EXPECT_EQ(list.noteCount(), notes);
        EXPECT_EQ(list.flagCount(0), flagged[0]);
        EXPECT_EQ(list.flagCount(1), flagged[1]);
    };
    WordList list;
    WordList copy;
    for (int i = 0; i < 700; ++i) {
        list.appendRead(u"ord", u"word", i % 3 == 0 ? u"not" : u"", i % 2 == 0, i % 5 == 0, nullptr,
                        0);
        if (i % 7 == 0) {
            EXPECT_FALSE(list.appendRead(u" ", u"[ ]", u"not", true, true, nullptr, 0));
        }
        if (i % 50 == 0) {
            expectCounts(list);
        }
        if (i == 300) {
            copy = list;
        }
    }
    ASSERT_EQ(list.count(), 700);
    copy.appendRead(u"egen", u"own", u"not", true, false, nullptr, 0);
    expectCounts(list);
    expectCounts(copy);
    EXPECT_EQ(copy.count(), 302);
}

TEST(WordList, ReadersAndCounts) {
    const WordList list = makeList({{u"hus", u"house", u"", true, true},
                                    {u"bil [car] * vagn", u"car", u"not", false, true},
                                    {u"hus", u"house", u"x"}});
    EXPECT_EQ(list.flagCount(0), 1);
    EXPECT_EQ(list.flagCount(1), 2);
    EXPECT_EQ(list.flagCount(2), 3);
    EXPECT_TRUE(list.anyNote());
    EXPECT_FALSE(makeList({{u"a", u"b"}}).anyNote());
    EXPECT_EQ(list.wordWithoutComments(1, 0), u"bil * vagn");
    EXPECT_EQ(list.lastAlternativeIndex(1, 0), 1);
    EXPECT_EQ(list.alternative(1, 0, 0, true), u"bil");
    EXPECT_TRUE(list.isFlagged(1, 0));
    EXPECT_EQ(list.indexOfExact(u"hus", u"house", u"x"), 2);
    EXPECT_EQ(list.indexOfExact(u"hus", u"house", u"y"), -1);
}

TEST(WordList, AddEntryInsertsAndShiftsTheDuplicateIndex) {
    WordList list = makeList({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}, {u"hus", u"house"}});
    int where = -1;
    EXPECT_EQ(list.addEntry(u"hus", u"home", u"", {.checkDuplicate = true, .insertAt = 0}, &where),
              4);
    EXPECT_EQ(where, 0);
    EXPECT_FALSE(list.isSaved());
    EXPECT_EQ(list.word(4, 0), u"hus");

    EXPECT_EQ(list.addEntry(u"x", u"house", u"", {.checkDuplicate = true, .insertAt = 5}, &where),
              4)
        << "inserting after the duplicate leaves its index";
    EXPECT_EQ(where, 5);
    EXPECT_EQ(list.addEntry(u"new", u"", u"", {.checkDuplicate = true}, &where), -1);
    EXPECT_EQ(where, 6);
    EXPECT_EQ(list.addEntry(u"hus", u"", u"", {}, &where), -1) << "no check, no duplicate";
}

TEST(WordList, AddEntryKeepsSortedUnlessADuplicateWasFound) {
    WordList list = makeList({{u"b", u"2"}, {u"d", u"4"}});
    int where = -1;
    list.addEntry(u"c", u"3", u"", {.checkDuplicate = true, .keepSorted = SortOptions{}}, &where);
    EXPECT_EQ(where, 1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"b", u"c", u"d"));

    EXPECT_EQ(list.addEntry(u"a", u"4", u"", {.checkDuplicate = true, .keepSorted = SortOptions{}},
                            &where),
              2);
    EXPECT_EQ(where, 3);
    EXPECT_THAT(column(list, 0), ElementsAre(u"b", u"c", u"d", u"a"));

    list.addEntry(u"e", u"", u"", {.insertAt = 0, .keepSorted = SortOptions{.ascending = false}},
                  &where);
    EXPECT_THAT(column(list, 0), ElementsAre(u"e", u"d", u"c", u"b", u"a"));
    EXPECT_EQ(where, 0);
}

TEST(WordList, DeleteEntriesSkipsInvalidIndices) {
    WordList list = makeList({{u"0", u""}, {u"1", u""}, {u"2", u""}, {u"3", u""}});
    const int doomed[] = {-1, 1, 3, 9};
    list.deleteEntries(doomed);
    EXPECT_THAT(column(list, 0), ElementsAre(u"0", u"2"));
    EXPECT_FALSE(list.isSaved());

    const int unordered[] = {1, 0, 1};
    list.deleteEntries(unordered);
    EXPECT_EQ(list.count(), 0) << "an unordered or repeated set still deletes each entry once";
}

TEST(WordList, DeleteManyEntriesKeepsTheRest) {
    WordList list;
    std::vector<int> odd;
    for (int i = 0; i < 2000; ++i) {
        list.addEntry(std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                          std::u16string(1, static_cast<char16_t>(0x400 + i)),
                      u"", u"");
        if (i % 2 == 1) {
            odd.push_back(i);
        }
    }
    list.deleteEntries(odd);
    ASSERT_EQ(list.count(), 1000);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(list.word(i, 0)[1], static_cast<char16_t>(0x400 + 2 * i));
    }
}

TEST(WordList, ChangeEntryComparesTheTextsAsPassed) {
    WordList list = makeList({{u"hus", u"house", u"n"}, {u"bil", u"car", u""}});
    EXPECT_EQ(list.changeEntry(u"hus", u"house", u"n", 0, true), -1);
    EXPECT_TRUE(list.isSaved()) << "the same texts change nothing";

    EXPECT_EQ(list.changeEntry(u"hus ", u"house", u"n", 0, true), -1)
        << "the entry itself is skipped";
    EXPECT_EQ(list.word(0, 0), u"hus");
    EXPECT_FALSE(list.isSaved());

    EXPECT_EQ(list.changeEntry(u"hus*vagn", u"van", u"", 1, true), -1) << "notes differ";
    EXPECT_EQ(list.word(1, 0), u"hus * vagn");
    EXPECT_EQ(list.changeEntry(u"vagn", u"car", u"", 0, true), 1);
    EXPECT_EQ(list.note(0), u"") << "the change is made despite the duplicate";
}

TEST(WordList, ChangeEntryWithItsOwnTexts) {
    WordList list = makeList({{u"hus", u"house", u"n"}});
    const std::u16string_view stored = list.word(0, 1);
    list.changeEntry(stored, list.word(0, 0), u"", 0, false);
    EXPECT_EQ(list.word(0, 0), u"house");
    EXPECT_EQ(list.word(0, 1), u"hus");
}

TEST(WordList, ChangeFieldChecksOneLanguageAgainstEntriesWithoutNotes) {
    WordList list = makeList({{u"hus", u"house", u""}, {u"bil", u"car", u"n"}, {u"x", u"y"}});
    EXPECT_EQ(list.changeField(u"hus", 0, 2, true), 0);
    EXPECT_EQ(list.word(2, 0), u"hus");
    EXPECT_EQ(list.changeField(u"car", 1, 2, true), -1) << "entry 1 has a note";
    EXPECT_EQ(list.changeField(u"house", 0, 2, true), -1) << "only the given language counts";
    list.setSaved(true);
    EXPECT_EQ(list.changeField(u"house", 0, 2, true), -1);
    EXPECT_TRUE(list.isSaved());
    list.changeField(u"  ny  not ", 2, 2, true);
    EXPECT_EQ(list.note(2), u"ny not");
    EXPECT_FALSE(list.isSaved());
}

TEST(WordList, SwapFieldsOfEntries) {
    WordList list = makeList({{u"a", u"1", u"", true}, {u"b", u"2"}, {u"c", u"3"}});
    const int which[] = {0, 2};
    list.swapFieldsOfEntries(which, true, true, 0, 1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"1", u"b", u"3"));
    EXPECT_TRUE(list.isFlagged(1, 0));
    EXPECT_FALSE(list.isSaved());
}

struct FlagCase {
    const char* name;
    int lang;
    FlagMode mode;
    std::vector<std::pair<bool, bool>> before;
    std::vector<std::pair<bool, bool>> after;
    bool staysSaved;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class SetFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(SetFlags, ChangesTheFlagsAndSavedAsTheModeSays) {
    const FlagCase& c = GetParam();
    WordList list;
    std::vector<int> all;
    for (const auto& [f1, f2] : c.before) {
        all.push_back(list.count());
        list.addEntry(u"w", u"v", u"", {.flag1 = f1, .flag2 = f2});
    }
    list.setSaved(true);
    list.setFlags(c.lang, all, c.mode);
    for (int i = 0; i < list.count(); ++i) {
        EXPECT_EQ(list.isFlagged(0, i), c.after[i].first) << i;
        EXPECT_EQ(list.isFlagged(1, i), c.after[i].second) << i;
    }
    EXPECT_EQ(list.isSaved(), c.staysSaved);
}

INSTANTIATE_TEST_SUITE_P(Modes, SetFlags,
                         testing::Values(FlagCase{"ClearOne",
                                                  0,
                                                  FlagMode::Clear,
                                                  {{true, true}, {false, true}},
                                                  {{false, true}, {false, true}},
                                                  false},
                                         FlagCase{"SetAlreadySet",
                                                  1,
                                                  FlagMode::Set,
                                                  {{false, true}, {true, true}},
                                                  {{false, true}, {true, true}},
                                                  true},
                                         FlagCase{"SetSome",
                                                  1,
                                                  FlagMode::Set,
                                                  {{false, false}, {true, true}},
                                                  {{false, true}, {true, true}},
                                                  false},
                                         FlagCase{"CycleIgnoresLang",
                                                  1,
                                                  FlagMode::Cycle,
                                                  {{false, false}, {false, true}},
                                                  {{true, false}, {true, true}},
                                                  false},
                                         FlagCase{"Toggle",
                                                  0,
                                                  FlagMode::Toggle,
                                                  {{false, false}, {true, false}},
                                                  {{true, false}, {false, false}},
                                                  false}),
                         [](const auto& info) { return std::string(info.param.name); });

class Search : public testing::Test {
protected:
    WordList list = makeList({{u"hund", u"dog", u"djur", true, false},
                              {u"katt", u"cat", u"", false, false},
                              {u"hundgård", u"kennel", u"hund", false, true},
                              {u"Katt [tam]", u"cat", u"", true, true}});
};

TEST_F(Search, EntryMatchesTriesTheFieldsInOrder) {
    int field = -1, pos = -1, end = -1;
    EXPECT_TRUE(list.entryMatches(u"hund", 2, -1, {}, &field, &pos, &end));
    EXPECT_EQ(field, 0);
    EXPECT_EQ(end, 3);
    EXPECT_TRUE(list.entryMatches(u"hund", 2, 2, {.wholeWord = true}, &field, &pos, &end));
    EXPECT_EQ(field, 2);
    EXPECT_FALSE(list.entryMatches(u"hund", 2, 0, {.wholeWord = true}));
    EXPECT_TRUE(list.entryMatches(u"tam", 3, 0, {}, &field, &pos, &end)) << "comments are searched";
    EXPECT_EQ(pos, 6);
    EXPECT_FALSE(list.entryMatches(u"katt", 3, -1, {}));
    EXPECT_TRUE(list.entryMatches(u"katt", 3, -1, {.ignoreCase = true}));
}

TEST_F(Search, AnEmptyPatternWithAFlagFilterSelectsByFlag) {
    for (int i = 0; i < list.count(); ++i) {
        int field = -1, pos = -1, end = -1;
        EXPECT_EQ(list.entryMatches(u"", i, -1, {.flag1 = FlagFilter::Set}, &field, &pos, &end),
                  list.isFlagged(0, i));
        EXPECT_EQ(list.entryMatches(u"", i, 1, {.flag1 = FlagFilter::Clear}),
                  !list.isFlagged(0, i));
        if (list.isFlagged(0, i)) {
            EXPECT_EQ(field, 0);
            EXPECT_EQ(pos, 0);
            EXPECT_EQ(end, 0);
        }
    }
    EXPECT_THAT(list.findAll(u"", -1, {.flag1 = FlagFilter::Set, .flag2 = FlagFilter::Set}),
                ElementsAre(3));
}

TEST_F(Search, FindNextWrapsAndNeverTestsTheStart) {
    EXPECT_EQ(list.findNext(u"cat", 1, 1, true, {}), 3);
    EXPECT_EQ(list.findNext(u"cat", 1, 3, true, {}), 1);
    EXPECT_EQ(list.findNext(u"cat", 1, 3, false, {}), 1);
    EXPECT_EQ(list.findNext(u"kennel", 1, 2, true, {}), -1) << "the only match is the start";
    EXPECT_EQ(list.findNext(u"kennel", 1, -1, true, {}), 2);
    EXPECT_EQ(list.findNext(u"hund", -1, -1, false, {}), 2);
    EXPECT_EQ(list.findNext(u"hund", -1, -1, true, {}), 0);
    int field = -1;
    EXPECT_EQ(list.findNext(u"h?nd", -1, 0, true, {.wildcards = true, .wholeWord = true}, &field),
              2);
    EXPECT_EQ(field, 2);
    EXPECT_EQ(WordList().findNext(u"", -1, -1, true, {}), -1);
}

TEST_F(Search, FindAll) {
    EXPECT_THAT(list.findAll(u"katt", 0, {.ignoreCase = true}), ElementsAre(1, 3));
    EXPECT_THAT(list.findAll(u"hund", -1, {.flag2 = FlagFilter::Clear}), ElementsAre(0));
    EXPECT_THAT(list.findAll(u"zebra", -1, {}), IsEmpty());
}

struct FindAllCase {
    const char* name;
    std::u16string pattern;
    int field;
    SearchOptions options;
};

void PrintTo(const FindAllCase& c, std::ostream* os) {
    *os << c.name;
}

class FindAllRuns : public testing::TestWithParam<FindAllCase> {};

TEST_P(FindAllRuns, HoldEveryMatchAndNothingElse) {
    // Runs of matches of every length, some crossing the edges of the store's blocks,
    // which inserts in the middle make uneven.
    const std::u16string words[] = {u"Hund", u"katt", u"hund [tam]", u"ko", u"hundar"};
    WordList list;
    Random random(11);
    for (int i = 0; i < 1500; ++i) {
        const std::u16string& word = words[random.below(5)];
        list.addEntry(word, i % 7 == 0 ? u"dog" : u"cat", i % 3 == 0 ? u"hund" : u"",
                      {.flag1 = i % 4 == 0, .flag2 = i % 6 == 0, .insertAt = i / 2});
    }
    ASSERT_GT(list.count(), 1024);
    const FindAllCase& c = GetParam();
    std::vector<int> expected;
    for (int i = 0; i < list.count(); ++i) {
        if (list.entryMatches(c.pattern, i, c.field, c.options))
            expected.push_back(i);
    }
    ASSERT_FALSE(expected.empty());

    const auto runs = list.findAllRuns(c.pattern, c.field, c.options);
    std::vector<int> inRuns;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        ASSERT_LE(runs[r].first, runs[r].second);
        if (r > 0) {
            ASSERT_GT(runs[r].first, runs[r - 1].second + 1) << "runs that touch are one";
        }
        for (int i = runs[r].first; i <= runs[r].second; ++i)
            inRuns.push_back(i);
    }
    EXPECT_EQ(inRuns, expected);
    EXPECT_EQ(list.findAll(c.pattern, c.field, c.options), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, FindAllRuns,
    testing::Values(
        FindAllCase{"AnyFieldCaseMatters", u"hund", -1, {}},
        FindAllCase{"IgnoreCase", u"HUND", 0, {.ignoreCase = true}},
        FindAllCase{"WholeWord", u"hund", 0, {.wholeWord = true}},
        FindAllCase{"Comment", u"tam", 0, {}}, FindAllCase{"SecondLanguage", u"dog", 1, {}},
        FindAllCase{"Note", u"hund", 2, {}},
        FindAllCase{"Wildcards", u"h?nd*r", -1, {.ignoreCase = true, .wildcards = true}},
        FindAllCase{
            "FlagFilters", u"a", -1, {.flag1 = FlagFilter::Set, .flag2 = FlagFilter::Clear}},
        FindAllCase{"FlagsAlone", u"", -1, {.flag2 = FlagFilter::Set}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Search, FindPrefixReturnsAPositionOfTheWalk) {
    EXPECT_EQ(list.findPrefix(u"HUND", 0, 0), 0);
    EXPECT_EQ(list.findPrefix(u"hund", 1, 0), 2) << "the walk starts at start itself";
    EXPECT_EQ(list.findPrefix(u"katt", 3, 0), 3);
    EXPECT_EQ(list.findPrefix(u"hund", 3, 0), 0) << "wraps at the end";
    EXPECT_EQ(list.findPrefix(u"hund", 99, 0), 0);
    EXPECT_EQ(list.findPrefix(u"dj", 1, -1), 0) << "field -1 is the note";
    EXPECT_EQ(list.findPrefix(u"zz", 0, 0), -1);
    const std::vector<int> subset = {3, 1};
    EXPECT_EQ(list.findPrefix(u"kat", 0, 0, subset), 0);
    EXPECT_EQ(list.findPrefix(u"kat", 1, 0, subset), 1);
    EXPECT_EQ(list.findPrefix(u"hund", 0, 0, subset), -1);
    EXPECT_EQ(list.findPrefix(u"hund", 0, 0, std::vector<int>{}), -1);
}

TEST_F(Search, HeaderMatches) {
    list.setHeader(u"Svenska", u"Engelska", u"Anna Berg", u"Djur och natur", false, false,
                   std::nullopt, std::nullopt);
    EXPECT_TRUE(list.headerMatches(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt));
    EXPECT_TRUE(list.headerMatches(4, 4, u"berg", u"NATUR", u"svensk", u""));
    EXPECT_FALSE(list.headerMatches(5, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt));
    EXPECT_FALSE(list.headerMatches(std::nullopt, 3, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt));
    EXPECT_FALSE(list.headerMatches(std::nullopt, std::nullopt, u"Bo", std::nullopt, std::nullopt,
                                    std::nullopt));
    EXPECT_FALSE(list.headerMatches(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                    std::nullopt, u"Tyska"));
    EXPECT_FALSE(list.headerMatches(std::nullopt, std::nullopt, u"a*g", std::nullopt, std::nullopt,
                                    std::nullopt))
        << "no wildcards";
}

TEST(WordList, CopiesAreIndependent) {
    WordList original = makeList({{u"hus", u"house"}, {u"bil", u"car"}});
    const ListImage before = image(original);
    WordList copy = original;
    EXPECT_EQ(copy, original);
    copy.changeEntry(u"båt", u"boat", u"", 0, false);
    const int first[] = {1};
    copy.setFlags(0, first, FlagMode::Set);
    copy.setAuthor(u"Bo");
    EXPECT_EQ(original.word(0, 0), u"hus");
    EXPECT_FALSE(original.isFlagged(0, 1));
    EXPECT_EQ(original.author(), u"");
    EXPECT_TRUE(original.isSaved());
    EXPECT_EQ(image(original), before);
    EXPECT_NE(copy, original);
    original = copy;
    EXPECT_EQ(original, copy);
}

} // namespace

} // namespace lexicor::test
