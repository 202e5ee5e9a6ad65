#include "model/DuplicateWalk.h"

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "doubles/ReferenceDuplicateWalk.h"
#include "model/WordList.h"

namespace lexicor::test {
namespace {

using Pair = std::tuple<bool, int, int, int>;

Pair indexedPair(const WordList& list, int startLang, int startIndex) {
    int lang = -9, first = -9, second = -9;
    const bool found = list.findNextDuplicatePair(&lang, &first, &second, startLang, startIndex);
    return found ? Pair{true, lang, first, second} : Pair{false, 0, 0, 0};
}

Pair referencePair(const WordList& list, int startLang, int startIndex) {
    int lang = -9, first = -9, second = -9;
    const bool found =
        referenceNextDuplicatePair(list, &lang, &first, &second, startLang, startIndex);
    return found ? Pair{true, lang, first, second} : Pair{false, 0, 0, 0};
}

// Random glossaries dense with the cases the walk must tell apart: words shared
// within and across languages, case and comment variants, empty comments, repeated
// and empty alternatives, notes that differ only slightly, and planted copies and
// chains.
class ListMaker {
public:
    explicit ListMaker(unsigned seed) : m_random(seed) {}

    WordList make(int n, int vocabulary) {
        std::vector<Row> rows;
        for (int i = 0; i < n; ++i) {
            rows.push_back(
                Row{word(vocabulary), word(vocabulary), note(), below(2) == 0, below(3) == 0});
        }
        // Copies of one alternative of an earlier row, and chains linking a to b to c.
        const int planted = n == 0 ? 0 : below(n / 4 + 2);
        for (int p = 0; p < planted; ++p) {
            const int from = below(n);
            const int to = below(n);
            const int lang = below(2);
            Row& target = rows[to];
            const std::u16string& source = lang == 0 ? rows[from].word1 : rows[from].word2;
            std::u16string& word = lang == 0 ? target.word1 : target.word2;
            const std::u16string piece = source.substr(0, source.find(u'*'));
            word = below(2) == 0 ? piece : word + u"*" + piece;
            if (below(4) != 0) {
                target.note = rows[from].note;
            }
        }
        return makeList(rows);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    std::u16string alternative(int vocabulary) {
        // Controls inside brackets make comments that parsing empties.
        static const char16_t* const kVariants[] = {u"",     u"",      u"",          u"",
                                                    u"",     u"",      u" [subst.]", u"[x]",
                                                    u" [ ]", u" [\t]", u"[\n ]",     u" [verb]"};
        const int stem = below(vocabulary);
        std::u16string s;
        // Language-independent stems, so words recur in both languages.
        for (int v = stem; v > 0 || s.empty(); v /= 7) {
            s += static_cast<char16_t>(u'a' + v % 7);
        }
        if (below(6) == 0) {
            s[0] = static_cast<char16_t>(s[0] - u'a' + u'A');
        }
        if (below(8) == 0) {
            s = u"å" + s;
        }
        return s + kVariants[below(12)];
    }

    std::u16string word(int vocabulary) {
        const int alternatives = below(10) < 2 ? 0 : 1 + below(below(2) == 0 ? 1 : 4);
        std::u16string w;
        for (int k = 0; k < alternatives; ++k) {
            if (k > 0) {
                w += below(3) == 0 ? u"*" : u" * ";
            }
            w += below(12) == 0 ? u"  " : u"";
            w += alternative(vocabulary);
        }
        // Empty alternatives and a repeated one; parsing drops the first, keeps the second.
        if (below(12) == 0) {
            w += u" * * ";
        }
        if (!w.empty() && below(12) == 0) {
            w += u" * " + w.substr(0, w.find(u'*'));
        }
        return w;
    }

    std::u16string note() {
        static const char16_t* const kNotes[] = {u"",     u"",     u"",      u"",
                                                 u"djur", u"Djur", u"djur ", u"mat"};
        return kNotes[below(8)];
    }

    std::mt19937 m_random;
};

TEST(IndexedDuplicateWalk, FirstAlternativeWithALaterMatchWinsOverTheNearestMatch) {
    const WordList list = makeList({{u"a * b", u"x"}, {u"b", u"y"}, {u"c * a", u"z"}});
    EXPECT_EQ(indexedPair(list, 0, 2), (Pair{true, 0, 0, 2}));
    EXPECT_EQ(indexedPair(list, 0, 0), (Pair{true, 0, 0, 2})) << "the start pair comes last";
}

TEST(IndexedDuplicateWalk, ReportsWhatThePlainWalkReportsFromEveryStart) {
    ListMaker maker(20261218);
    for (int round = 0; round < 400; ++round) {
        const int n = round % 23;
        const WordList list = maker.make(n, 3 + (round * 7) % 120);
        for (int startLang = -1; startLang <= 2; ++startLang) {
            for (int start = -1; start <= n + 1; ++start) {
                ASSERT_EQ(indexedPair(list, startLang, start),
                          referencePair(list, startLang, start))
                    << "round " << round << " from (" << startLang << ", " << start << ")";
            }
        }
    }
}

// One walk kept over the steps, as the editor keeps it, while the list is edited
// between some of them: the walk must follow every edit.
TEST(IndexedDuplicateWalk, StepsThroughThePairsAsTheEditorDoesAndFollowsEdits) {
    ListMaker maker(7);
    for (int round = 0; round < 20; ++round) {
        const int n = 100 + 20 * round;
        WordList list = maker.make(n, 50 + 40 * round);
        DuplicateWalk walk;
        int lang = round % 2;
        int start = n / 3;
        for (int step = 0; step < 60; ++step) {
            if (step % 7 == 6) {
                // Gives the entry after the last pair the words of the first entry.
                const int to = (start + 1) % list.count();
                list.changeEntry(list.word(0, 0), list.word(0, 1), list.note(0), to, false);
            }
            const Pair expected = referencePair(list, lang, start);
            int l = -9, first = -9, second = -9;
            const bool found = walk.next(list, &l, &first, &second, lang, start);
            const Pair got = found ? Pair{true, l, first, second} : Pair{false, 0, 0, 0};
            ASSERT_EQ(got, expected) << "round " << round << " step " << step;
            if (!std::get<0>(expected)) {
                break;
            }
            lang = std::get<1>(expected);
            start = std::get<2>(expected);
        }
    }
}

TEST(IndexedMergeAllDuplicates, LeavesWhatThePlainRepeatedWalkLeaves) {
    ListMaker maker(42);
    for (int round = 0; round < 306; ++round) {
        // The last rounds share a few words among hundreds of entries.
        const int n = round < 200 ? round % 30 : round < 300 ? 60 + 2 * round % 300 : 700;
        const int vocabulary = round >= 300     ? 1 + round % 2
                               : round % 3 == 0 ? 4 + round % 7
                                                : 10 + round % 300;
        const WordList original = maker.make(n, vocabulary);
        WordList indexed = original;
        WordList reference = original;
        const int merges = indexed.mergeAllDuplicates();
        ASSERT_EQ(merges, referenceMergeAllDuplicates(reference)) << "round " << round;
        ASSERT_EQ(indexed.count(), reference.count()) << "round " << round;
        for (int i = 0; i < reference.count(); ++i) {
            ASSERT_EQ(indexed.entry(i), reference.entry(i)) << "round " << round << " entry " << i;
            ASSERT_EQ(indexed.entry(i).alternatives(0), reference.entry(i).alternatives(0));
            ASSERT_EQ(indexed.entry(i).alternatives(1), reference.entry(i).alternatives(1));
        }
        ASSERT_EQ(indexed.isSaved(), reference.isSaved()) << "round " << round;
        ASSERT_EQ(indexed.isSaved(), merges == 0);
        ASSERT_FALSE(indexed.findNextDuplicatePair(nullptr, nullptr, nullptr, 0, 0));
    }
}

TEST(IndexedMergeAllDuplicates, FindsAPairThroughAWordThatAnEarlierMergeBrought) {
    // Entry 3 takes entry 4 and with it «c»; only then does entry 1 match entry 3.
    WordList list =
        makeList({{u"p", u"0"}, {u"q", u"c"}, {u"r", u"2"}, {u"s", u"3"}, {u"s", u"c"}});
    EXPECT_EQ(list.mergeAllDuplicates(), 2);
    EXPECT_EQ(column(list, 0), (std::vector<std::u16string>{u"p", u"q * s", u"r"}));
    EXPECT_EQ(column(list, 1), (std::vector<std::u16string>{u"0", u"c * 3", u"2"}));
}

} // namespace

} // namespace lexicor::test
