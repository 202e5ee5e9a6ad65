#include "model/WordEntry.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/Random.h"
#include "model/TextRules.h"
#include "text/Utf.h"

namespace lexicor::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(WordEntry, ConstructionNormalisesWordsAndTrimsTheNote) {
    const WordEntry e(u"  glas *  * fönster [ ]  ", u"glass*window", u"  en  not\t", true, false);
    EXPECT_EQ(e.word(0), u"glas * fönster");
    EXPECT_THAT(e.alternatives(0), ElementsAre(u"glas", u"fönster"));
    EXPECT_EQ(e.word(1), u"glass * window");
    EXPECT_EQ(e.note(), u"en not");
    EXPECT_TRUE(e.hasNote());
    EXPECT_TRUE(e.isFlagged(0));
    EXPECT_FALSE(e.isFlagged(1));
}

TEST(WordEntry, SetWordReparsesOnlyThatLanguage) {
    WordEntry e(u"hus", u"house");
    e.setWord(1, u"home*  house [building]");
    EXPECT_THAT(e.alternatives(1), ElementsAre(u"home", u"house [building]"));
    EXPECT_EQ(e.word(0), u"hus");
    e.setWord(0, u"[ ]");
    EXPECT_EQ(e.word(0), u"");
    EXPECT_THAT(e.alternatives(0), IsEmpty());
    e.setNote(u" \n ");
    EXPECT_FALSE(e.hasNote());
}

// Copies share one stored copy of the texts; a change to one never shows in another,
// also when the new text is a view of the entry's own texts.
TEST(WordEntry, CopiesShareTextsUntilOneChanges) {
    WordEntry original(u"hus * bo", u"house", u"en not");
    WordEntry copy = original;
    EXPECT_TRUE(copy.sharesTextsWith(original));
    copy.setWord(0, copy.word(1));
    copy.setNote(copy.note().substr(3));
    EXPECT_FALSE(copy.sharesTextsWith(original));
    EXPECT_EQ(copy.word(0), u"house");
    EXPECT_EQ(copy.note(), u"not");
    EXPECT_EQ(original, WordEntry(u"hus * bo", u"house", u"en not"));
    copy.swapFieldWith(copy, 1);
    EXPECT_EQ(copy.word(1), u"house");
    EXPECT_FALSE(WordEntry().sharesTextsWith(WordEntry())) << "empty texts store nothing";
}

// Texts from a pool share chunks; each stays readable as long as an entry holds it,
// after the pool and the other entries of its chunk are gone.
TEST(WordEntry, TextsFromAPoolOutliveThePoolAndTheirNeighbours) {
    std::vector<WordEntry> entries;
    const std::u16string longNote(20000, u'n');
    {
        EntryTextPool pool;
        for (int i = 0; i < 5000; ++i) {
            const std::u16string n = text::fromUtf8(std::to_string(i));
            entries.emplace_back(u"ord " + n, u"word", i % 1000 == 0 ? longNote : u"", false, false,
                                 &pool);
        }
    }
    std::vector<WordEntry> kept;
    for (std::size_t i = 0; i < entries.size(); i += 997) {
        kept.push_back(entries[i]);
        EXPECT_TRUE(kept.back().sharesTextsWith(entries[i]));
    }
    entries.clear();
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k].word(0), u"ord " + text::fromUtf8(std::to_string(k * 997)));
        EXPECT_EQ(kept[k].word(1), u"word");
        EXPECT_EQ(kept[k].note(), k == 0 ? longNote : u"");
    }
    kept[1].setWord(1, u"changed");
    EXPECT_EQ(kept[1].word(1), u"changed");
    EXPECT_EQ(kept[2].word(1), u"word");
}

TEST(WordEntry, AlternativesOfEmptyAndSingleWords) {
    const WordEntry e(u"", u"bil [car] * vagn");
    EXPECT_EQ(e.lastAlternativeIndex(0), 0);
    EXPECT_EQ(e.alternative(0, 0, false), u"");
    EXPECT_EQ(e.lastAlternativeIndex(1), 1);
    EXPECT_EQ(e.alternative(1, 0, false), u"bil [car]");
    EXPECT_EQ(e.alternative(1, 0, true), u"bil");
    EXPECT_EQ(e.alternative(1, 2, false), u"");
    EXPECT_EQ(e.alternative(1, -1, false), u"");
    EXPECT_EQ(e.wordWithoutComments(1), u"bil * vagn");
    EXPECT_EQ(WordEntry(u"hus", u"").lastAlternativeIndex(0), 0);
    EXPECT_EQ(WordEntry(u"bil [car", u"").wordWithoutComments(0), u"bil [car");
}

TEST(WordEntry, CycleFlagsStepsThroughAllFourStates) {
    WordEntry e;
    const std::pair<bool, bool> expected[] = {
        {true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& [flag1, flag2] : expected) {
        e.cycleFlags();
        EXPECT_EQ(e.isFlagged(0), flag1);
        EXPECT_EQ(e.isFlagged(1), flag2);
    }
    WordEntry onlySecond(u"", u"", u"", false, true);
    onlySecond.cycleFlags();
    EXPECT_TRUE(onlySecond.isFlagged(0) && onlySecond.isFlagged(1));
    onlySecond.toggleFlag(0);
    EXPECT_FALSE(onlySecond.isFlagged(0));
}

TEST(WordEntry, SwapFieldsExchangesLanguagesAndMovesTextsToTheNote) {
    WordEntry e(u"hund * jycke", u"dog", u"djur", true, false);
    e.swapFields(0, 1, true, true);
    EXPECT_EQ(e.word(0), u"dog");
    EXPECT_THAT(e.alternatives(1), ElementsAre(u"hund", u"jycke"));
    EXPECT_FALSE(e.isFlagged(0));
    EXPECT_TRUE(e.isFlagged(1));

    e.swapFields(1, 2, true, true);
    EXPECT_EQ(e.note(), u"hund * jycke");
    EXPECT_THAT(e.alternatives(1), ElementsAre(u"djur"));
    EXPECT_TRUE(e.isFlagged(1)) << "a note has no flag to swap";

    WordEntry textsOnly(u"a", u"b", u"", true, false);
    textsOnly.swapFields(0, 1, true, false);
    EXPECT_EQ(textsOnly.word(0), u"b");
    EXPECT_TRUE(textsOnly.isFlagged(0));
}

TEST(WordEntry, SwapFieldWithKeepsBothEntriesConsistent) {
    WordEntry a(u"hus", u"house * home", u"x", false, true);
    WordEntry b(u"bil", u"car", u"y", false, false);
    a.swapFieldWith(b, 1);
    EXPECT_EQ(a.word(1), u"car");
    EXPECT_THAT(a.alternatives(1), ElementsAre(u"car"));
    EXPECT_FALSE(a.isFlagged(1));
    EXPECT_THAT(b.alternatives(1), ElementsAre(u"house", u"home"));
    EXPECT_TRUE(b.isFlagged(1));
    EXPECT_EQ(a.word(0), u"hus");
    a.swapFieldWith(b, 2);
    EXPECT_EQ(a.note(), u"y");
    EXPECT_EQ(b.note(), u"x");
}

TEST(WordEntry, ContainsWordComparesWholeAlternatives) {
    const WordEntry e(u"hus * bostad", u"house [building]");
    EXPECT_FALSE(e.containsWord(u"Hus", 0, false));
    EXPECT_TRUE(e.containsWord(u"Hus", 0, true));
    EXPECT_TRUE(e.containsWord(u"bostad", 0, false));
    EXPECT_FALSE(e.containsWord(u"hus * bostad", 0, false)) << "the whole text counts only for "
                                                               "single words";
    EXPECT_FALSE(e.containsWord(u"house", 1, false)) << "comments are not stripped";
    EXPECT_TRUE(e.containsWord(u"house [building]", 1, false));
    EXPECT_FALSE(e.containsWord(u"", 0, false));
    EXPECT_FALSE(WordEntry().containsWord(u"", 0, true));
}

TEST(WordEntry, SharesWordWith) {
    const WordEntry a(u"hund * jycke", u"dog");
    const WordEntry b(u"jycke", u"hound");
    EXPECT_TRUE(a.sharesWordWith(b, 0, false));
    EXPECT_TRUE(b.sharesWordWith(a, 0, false));
    EXPECT_FALSE(a.sharesWordWith(b, 1, false));
    EXPECT_FALSE(WordEntry(u"katt", u"").sharesWordWith(WordEntry(u"hund", u""), 1, false))
        << "empty words share nothing";
    EXPECT_TRUE(WordEntry(u"Hus", u"").sharesWordWith(WordEntry(u"hus", u""), 0, true));
    EXPECT_FALSE(WordEntry(u"Hus", u"").sharesWordWith(WordEntry(u"hus", u""), 0, false));
}

TEST(WordEntry, MergeAlternativesAppendsOnlyMissingWords) {
    WordEntry into(u"hus * hem", u"", u"not", true, false);
    into.mergeAlternativesFrom(WordEntry(u"hus * bostad", u"house", u"annan", false, true));
    EXPECT_EQ(into.word(0), u"hus * hem * bostad");
    EXPECT_THAT(into.alternatives(0), ElementsAre(u"hus", u"hem", u"bostad"));
    EXPECT_EQ(into.word(1), u"house");
    EXPECT_EQ(into.note(), u"not");
    EXPECT_TRUE(into.isFlagged(0));
    EXPECT_FALSE(into.isFlagged(1));

    into.mergeAlternativesFrom(into);
    EXPECT_EQ(into.word(0), u"hus * hem * bostad") << "merging an entry into itself adds nothing";
}

// The alternatives are read back from the stored word; they must be exactly what
// splitting the original input gives.
TEST(WordEntry, AlternativesAreTheSplitInput) {
    const char16_t alphabet[] = {u' ', u'\t', u'[', u']', u'*', u'a', u'b'};
    Random random(5);
    for (int i = 0; i < 20000; ++i) {
        std::u16string s;
        for (std::uint32_t k = random.below(14); k > 0; --k) {
            s += alphabet[random.below(7)];
        }
        const WordEntry e(s, u"");
        const std::vector<std::u16string> expected = splitAlternatives(s);
        const std::vector<std::u16string> got(e.alternatives(0).begin(), e.alternatives(0).end());
        ASSERT_EQ(got, expected) << std::string(s.begin(), s.end());
        ASSERT_EQ(e.alternatives(0).size(), expected.size());
        ASSERT_EQ(e.lastAlternativeIndex(0), expected.empty() ? 0 : int(expected.size()) - 1);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(e.alternatives(0)[k], expected[k]);
            ASSERT_EQ(e.alternative(0, int(k), false), expected[k]);
        }
    }
}

// Past a few dozen alternatives the merge looks words up in a set; the result must be
// the same as the one-by-one comparison: first occurrences in order, each once.
TEST(WordEntry, MergeOfManyAlternativesKeepsOrderAndDropsRepeats) {
    std::u16string many;
    std::vector<std::u16string> expected;
    for (int i = 0; i < 100; ++i) {
        const std::u16string w = u"w" + std::u16string(1, char16_t(u'a' + i % 26)) +
                                 std::u16string(1, char16_t(u'a' + i / 26));
        many += (i > 0 ? u"*" : u"") + w;
        expected.push_back(w);
    }
    WordEntry into(u"wba * x * waa", u"y");
    into.mergeAlternativesFrom(WordEntry(many + u" * x * wab", u"y * z"));
    std::vector<std::u16string> want = {u"wba", u"x", u"waa"};
    for (const std::u16string& w : expected) {
        if (w != u"wba" && w != u"waa") {
            want.push_back(w);
        }
    }
    const std::vector<std::u16string> got(into.alternatives(0).begin(), into.alternatives(0).end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(into.word(1), u"y * z");
    WordEntry self = into;
    self.mergeAlternativesFrom(self);
    EXPECT_EQ(self.word(0), into.word(0));
}

} // namespace

} // namespace lexicor::test
