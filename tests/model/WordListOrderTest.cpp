#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "text/Collation.h"

namespace lexicor::test {

using testing::ElementsAre;

namespace {

struct SortCase {
    const char* name;
    std::vector<Row> rows;
    int key;
    bool ascending;
    bool groupFlagged;
    bool byLength;
    std::vector<std::u16string> expectedKeyColumn;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class Sort : public testing::TestWithParam<SortCase> {};

TEST_P(Sort, OrdersByTheKeyAndItsOptions) {
    const SortCase& c = GetParam();
    WordList list = makeList(c.rows);
    list.sort(c.key, SortOptions{.ascending = c.ascending,
                                 .groupFlagged = c.groupFlagged,
                                 .byLength = c.byLength});
    EXPECT_THAT(column(list, c.key), testing::ElementsAreArray(c.expectedKeyColumn));
    EXPECT_FALSE(list.isSaved());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, Sort,
    testing::Values(
        SortCase{
            "IgnoresCase", {{u"b"}, {u"A"}, {u"c"}}, 0, true, false, false, {u"A", u"b", u"c"}},
        SortCase{
            "Descending", {{u"b"}, {u"A"}, {u"c"}}, 0, false, false, false, {u"c", u"b", u"A"}},
        SortCase{"Swedish",
                 {{u"ö"}, {u"z"}, {u"å"}, {u"ä"}},
                 0,
                 true,
                 false,
                 false,
                 {u"z", u"å", u"ä", u"ö"}},
        SortCase{"ByLength",
                 {{u"kortspel [substantiv]"}, {u"hus"}, {u"bil * vagn"}},
                 0,
                 true,
                 false,
                 true,
                 {u"hus", u"bil * vagn", u"kortspel [substantiv]"}},
        SortCase{"ByLengthDescending",
                 {{u"bb"}, {u"a"}, {u"ccc"}, {u"aa"}},
                 0,
                 false,
                 false,
                 true,
                 {u"ccc", u"bb", u"aa", u"a"}},
        SortCase{"ByLanguage2", {{u"1", u"b"}, {u"2", u"a"}}, 1, true, false, false, {u"a", u"b"}},
        SortCase{"ByNoteIgnoresGroupFlagged",
                 {{u"x", u"", u"b", true}, {u"y", u"", u"a", false}},
                 2,
                 true,
                 true,
                 false,
                 {u"a", u"b"}},
        SortCase{"KeyPrefixSortsFirst",
                 {{u"hus"}, {u"hu"}, {u"hus [x]"}, {u"h"}},
                 0,
                 true,
                 false,
                 false,
                 {u"h", u"hu", u"hus", u"hus [x]"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortTies, EqualWordsAreOrderedByTheOtherFields) {
    WordList list = makeList({{u"hus", u"home", u"b"},
                              {u"Hus", u"house", u""},
                              {u"hus", u"home", u"a"},
                              {u"bil", u"zzz", u""}});
    list.sort(0);
    EXPECT_THAT(column(list, 1), ElementsAre(u"zzz", u"home", u"home", u"house"));
    EXPECT_THAT(column(list, 2), ElementsAre(u"", u"a", u"b", u""));
    list.sort(1);
    EXPECT_THAT(column(list, 2), ElementsAre(u"a", u"b", u"", u""));
    list.sort(2, SortOptions{.ascending = false});
    EXPECT_THAT(column(list, 0), ElementsAre(u"hus", u"hus", u"Hus", u"bil"));
}

TEST(SortTies, GroupFlaggedPutsFlaggedFirstWhenAscending) {
    WordList list = makeList({{u"d", u"", u"", false},
                              {u"a", u"", u"", false},
                              {u"c", u"", u"", true},
                              {u"b", u"", u"", true}});
    list.sort(0, SortOptions{.groupFlagged = true});
    EXPECT_THAT(column(list, 0), ElementsAre(u"b", u"c", u"a", u"d"));
    list.sort(0, SortOptions{.ascending = false, .groupFlagged = true});
    EXPECT_THAT(column(list, 0), ElementsAre(u"d", u"a", u"c", u"b"));
    list.sort(1, SortOptions{.groupFlagged = true});
    EXPECT_FALSE(list.isFlagged(1, 0)) << "grouping follows the key's language";
}

// The key-based sort must agree with the comparison rule on every pair.
TEST(SortTies, AgreesWithTheComparisonOnMixedData) {
    const std::u16string words[] = {u"hus",     u"Hus", u"hüs", u"åka", u"aka",
                                    u"bil [x]", u"bil", u"",    u"z",   u"ö * a"};
    WordList list;
    Random random(7);
    for (int i = 0; i < 300; ++i) {
        list.addEntry(words[random.below(10)], words[random.below(10)], words[random.below(10)],
                      {.flag1 = random.below(2) == 1, .flag2 = random.below(2) == 1});
    }
    for (const bool ascending : {true, false}) {
        for (const bool grouped : {true, false}) {
            for (const bool byLength : {true, false}) {
                for (int key = 0; key < 3; ++key) {
                    list.sort(key, SortOptions{.ascending = ascending,
                                               .groupFlagged = grouped,
                                               .byLength = byLength});
                    static constexpr int order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
                    const auto less = [&](const WordEntry& a, const WordEntry& b) {
                        const int f = order[key][0];
                        if (grouped && f < 2 && a.isFlagged(f) != b.isFlagged(f)) {
                            return a.isFlagged(f) == ascending;
                        }
                        if (byLength && a.text(f).size() != b.text(f).size()) {
                            return (a.text(f).size() < b.text(f).size()) == ascending;
                        }
                        for (const int field : order[key]) {
                            const int c = text::compareNoCase(a.text(field), b.text(field));
                            if (c != 0) {
                                return (c < 0) == ascending;
                            }
                        }
                        return false;
                    };
                    for (int i = 1; i < list.count(); ++i) {
                        ASSERT_FALSE(less(list.entry(i), list.entry(i - 1)))
                            << "key " << key << " at " << i;
                    }
                }
            }
        }
    }
}

TEST(SortTies, ShortListsStaySaved) {
    WordList one = makeList({{u"a"}});
    one.sort(0);
    one.shuffle();
    EXPECT_TRUE(one.isSaved());
}

TEST(Shuffle, FollowsTheDrawsExactly) {
    WordList list = makeList({{u"0"}, {u"1"}, {u"2"}, {u"3"}, {u"4"}});
    Random::instance().seed(42);
    list.shuffle();
    Random reference(42);
    std::vector<std::u16string> expected = {u"0", u"1", u"2", u"3", u"4"};
    std::swap(expected[0], expected[static_cast<std::size_t>(reference.draw() % 5)]);
    for (int i = 1; i < 5; ++i) {
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>((reference.draw() & 0x7FFF) % i)]);
    }
    EXPECT_EQ(column(list, 0), expected);
    EXPECT_FALSE(list.isSaved());
}

TEST(Shuffle, NegativeSortKeyShufflesAndLongListsKeepEveryEntry) {
    WordList list;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {
        list.addEntry(std::u16string(1, static_cast<char16_t>(0x4E00 + i)), u"", u"");
    }
    Random::instance().seed(3);
    list.sort(-1);
    std::set<std::u16string> seen;
    // With 15-bit draws only, no entry from beyond 32767 could end up there again.
    bool wideDrawsUsed = false;
    for (int i = 0; i < n; ++i) {
        seen.emplace(list.word(i, 0));
        if (i > 32767 && list.word(i, 0)[0] - 0x4E00 > 32767) {
            wideDrawsUsed = true;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    EXPECT_TRUE(wideDrawsUsed);
}

TEST(Move, BlocksMoveUpTogether) {
    WordList list = makeList({{u"0"}, {u"1"}, {u"2"}, {u"3"}, {u"4"}});
    const int selected[] = {2, 3};
    list.moveEntries(selected, true, -1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"0", u"2", u"3", u"1", u"4"));
    EXPECT_FALSE(list.isSaved());
    const int moved[] = {1, 2};
    list.moveEntries(moved, false, -1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"0", u"1", u"2", u"3", u"4"));
    const int edges[] = {0, 4};
    list.moveEntries(edges, true, -1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"0", u"1", u"2", u"4", u"3"))
        << "the first entry cannot move up";
}

TEST(Move, OneColumnMovesWithItsFlagAndAlternatives) {
    WordList list = makeList({{u"a", u"x", u"n1"},
                              {u"b", u"y", u"n2", false, false},
                              {u"c", u"z * w", u"n3", true, true}});
    const int selected[] = {2};
    list.moveEntries(selected, true, 1);
    EXPECT_THAT(column(list, 0), ElementsAre(u"a", u"b", u"c"));
    EXPECT_THAT(column(list, 1), ElementsAre(u"x", u"z * w", u"y"));
    EXPECT_THAT(column(list, 2), ElementsAre(u"n1", u"n2", u"n3"));
    EXPECT_TRUE(list.isFlagged(1, 1));
    EXPECT_FALSE(list.isFlagged(0, 1));
    EXPECT_EQ(list.alternative(1, 1, 0, false), u"z") << "a quiz of entry 1 asks the moved word";
    const int note[] = {0};
    list.moveEntries(note, false, 2);
    EXPECT_THAT(column(list, 2), ElementsAre(u"n2", u"n1", u"n3"));
}

} // namespace

} // namespace lexicor::test
