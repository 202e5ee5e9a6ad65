#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "model/WordList.h"

namespace lexicor::test {

using testing::ElementsAre;

namespace {

struct PairCase {
    const char* name;
    Row a;
    Row b;
    bool throughLang1;
    bool throughLang2;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class DuplicateRule : public testing::TestWithParam<PairCase> {};

TEST_P(DuplicateRule, NeedsEqualNotesAndAnExactSharedWord) {
    const PairCase& c = GetParam();
    const WordList list = makeList({c.a});
    const WordEntry probe(c.b.word1, c.b.word2, c.b.note);
    int found = -1;
    EXPECT_EQ(list.findDuplicateOf(probe, &found, -1, 0), c.throughLang1);
    EXPECT_EQ(list.findDuplicateOf(probe, &found, -1, 1), c.throughLang2);
    EXPECT_EQ(list.findDuplicateOf(probe, &found, -1, -1), c.throughLang1 || c.throughLang2);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, DuplicateRule,
    testing::Values(
        PairCase{"SharedSynonym", {u"hund * jycke", u"dog"}, {u"jycke", u"hound"}, true, false},
        PairCase{"NotesDiffer",
                 {u"hund * jycke", u"dog", u"a"},
                 {u"jycke", u"hound", u"b"},
                 false,
                 false},
        PairCase{"CaseMatters", {u"hus", u"house"}, {u"Hus", u"home"}, false, false},
        PairCase{"CommentsMatter", {u"hus", u"house"}, {u"hus [substantiv]", u"x"}, false, false},
        PairCase{"EmptyWordsShareNothing", {u"katt", u""}, {u"hund", u""}, false, false},
        PairCase{"BothLanguages", {u"a", u"b", u"n"}, {u"a", u"b", u"n"}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindDuplicateOf, ReportsTheFirstEntryAndHonoursTheSkip) {
    const WordList list =
        makeList({{u"x", u"y"}, {u"hus", u"house"}, {u"z", u"w"}, {u"hus", u"home"}});
    const WordEntry probe(u"hus", u"");
    int found = -1;
    ASSERT_TRUE(list.findDuplicateOf(probe, &found));
    EXPECT_EQ(found, 1);
    ASSERT_TRUE(list.findDuplicateOf(probe, &found, 1));
    EXPECT_EQ(found, 3);
    const WordEntry own(u"z", u"w");
    EXPECT_FALSE(list.findDuplicateOf(own, &found, 2)) << "an entry is not its own duplicate";
}

TEST(FindNextDuplicatePair, WalksLanguagesAndPositionsCyclically) {
    WordList list = makeList({{u"a", u"shared"},
                              {u"b", u"1"},
                              {u"c", u"2"},
                              {u"b", u"3"},
                              {u"d", u"4"},
                              {u"e", u"shared"}});
    int lang = -1, first = -1, second = -1;
    ASSERT_TRUE(list.findNextDuplicatePair(&lang, &first, &second, 0, 0));
    EXPECT_EQ(lang, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    ASSERT_TRUE(list.findNextDuplicatePair(&lang, &first, &second, lang, first));
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);
    ASSERT_TRUE(list.findNextDuplicatePair(&lang, &first, &second, lang, first));
    EXPECT_EQ(lang, 0) << "back to the first pair after the wrap";
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(list.findNextDuplicatePair(&lang, &first, &second, 1, 6));
    EXPECT_EQ(lang, 0) << "a start at count() goes on with the other language at 0";
    EXPECT_EQ(first, 1);
    ASSERT_TRUE(list.findNextDuplicatePair(&lang, &first, &second, 7, -3));
    EXPECT_EQ(lang, 0) << "an invalid start is (0, 0)";
}

TEST(FindNextDuplicatePair, TestsTheStartPairLastAndEndsWithoutPairs) {
    WordList single = makeList({{u"a", u"x"}, {u"b", u"y"}, {u"c", u"x"}});
    int lang = -1, first = -1, second = -1;
    ASSERT_TRUE(single.findNextDuplicatePair(&lang, &first, &second, 1, 0));
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    const WordList none = makeList({{u"a", u"x"}, {u"b", u"y"}, {u"A", u"X"}});
    EXPECT_FALSE(none.findNextDuplicatePair(&lang, &first, &second, 0, 0));
    EXPECT_FALSE(WordList().findNextDuplicatePair(&lang, &first, &second, 0, 0));
}

TEST(MergeEntries, JoinsWordsAndKeepsTheReceiversNoteAndFlags) {
    WordList list = makeList({{u"hund", u"dog", u"djur", true, false},
                              {u"x", u"y"},
                              {u"jycke * hund", u"hound", u"", false, true}});
    const int others[] = {2};
    list.mergeEntries(0, others);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.word(0, 0), u"hund * jycke");
    EXPECT_EQ(list.word(0, 1), u"dog * hound");
    EXPECT_EQ(list.note(0), u"djur");
    EXPECT_TRUE(list.isFlagged(0, 0));
    EXPECT_FALSE(list.isFlagged(1, 0));
    EXPECT_FALSE(list.isSaved());

    const int self[] = {0, 1};
    list.mergeEntries(0, self);
    ASSERT_EQ(list.count(), 1) << "the receiver is never deleted";
    EXPECT_EQ(list.word(0, 0), u"hund * jycke * x");
}

TEST(MergeAllDuplicates, MergesChainsIntoOneEntry) {
    WordList list = makeList({{u"a", u"x"}, {u"b", u"x"}, {u"b", u"y"}});
    EXPECT_EQ(list.mergeAllDuplicates(), 2);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.word(0, 0), u"a * b");
    EXPECT_EQ(list.word(0, 1), u"x * y");

    WordList keepsDistinct = makeList({{u"a", u"x", u"1"}, {u"a", u"x", u"2"}, {u"b", u"y"}});
    EXPECT_EQ(keepsDistinct.mergeAllDuplicates(), 0);
    EXPECT_EQ(keepsDistinct.count(), 3);
    EXPECT_TRUE(keepsDistinct.isSaved());
}

} // namespace

} // namespace lexicor::test
