#include "model/DuplicateWalk.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "doubles/ReferenceDuplicateWalk.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"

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

// The edits a user makes between two presses of Ctrl+D.
enum class Edit {
    Add,
    AddCopy,
    AddAtOnePlace,
    Change,
    ChangeToCopy,
    Delete,
    MergeReported,
    Paste,
    Undo,
    Redo,
    Move,
    Flag,
    SwapFields,
    Sort,
};

struct EditSequence {
    const char* name;
    std::vector<Edit> edits; // repeated over the steps
    // Whether the walk must follow the edits without building its index anew.
    bool keepsIndex;
};

class EditMaker {
public:
    explicit EditMaker(unsigned seed) : m_random(seed), m_material(ListMaker(seed).make(80, 60)) {}

    // Makes one edit through the history, as the editor does; first and second are
    // the pair the walk reported last.
    void apply(Edit edit, WordListHistory& history, int first, int second) {
        const WordList& list = history.current();
        const int n = list.count();
        switch (edit) {
        case Edit::Add:
        case Edit::AddCopy:
        case Edit::AddAtOnePlace: {
            const WordEntry& from = edit == Edit::Add ? material() : list.entry(below(n));
            const int at = edit == Edit::AddAtOnePlace ? n / 2 : below(n + 1);
            const std::u16string words[3] = {std::u16string(from.word(0)),
                                             std::u16string(from.word(1)),
                                             std::u16string(from.note())};
            history.edit().addEntry(words[0], words[1], words[2], {.insertAt = at});
            break;
        }
        case Edit::Change:
        case Edit::ChangeToCopy: {
            const WordEntry& from = edit == Edit::Change ? material() : list.entry(below(n));
            const std::u16string words[3] = {std::u16string(from.word(0)),
                                             std::u16string(from.word(1)),
                                             std::u16string(from.note())};
            history.changeEntry(words[0], words[1], words[2], below(n), false);
            break;
        }
        case Edit::Delete:
            history.edit().deleteEntries(someIndices(n));
            break;
        case Edit::MergeReported:
            if (first >= 0 && second >= 0) {
                const int others[1] = {second};
                history.edit().mergeEntries(first, others);
            }
            break;
        case Edit::Paste: {
            std::vector<WordEntry> run;
            for (int k = 1 + below(3); k > 0; --k) {
                run.push_back(below(2) == 0 ? material() : list.entry(below(n)));
            }
            history.edit().insertEntries(below(n + 1), std::move(run));
            break;
        }
        case Edit::Undo:
            if (history.undoCount() > 0) {
                history.undo();
            }
            break;
        case Edit::Redo:
            if (history.redoCount() > 0) {
                history.redo();
            }
            break;
        case Edit::Move:
            history.edit().moveEntries(someIndices(n), below(2) == 0, -1);
            break;
        case Edit::Flag:
            history.setFlags(below(2), someIndices(n), FlagMode::Toggle);
            break;
        case Edit::SwapFields:
            history.edit().swapFieldsOfEntries(someIndices(n), true, false, 0, 1);
            break;
        case Edit::Sort:
            history.edit().sort(below(3));
            break;
        }
    }

private:
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    const WordEntry& material() { return m_material.entry(below(m_material.count())); }
    std::vector<int> someIndices(int n) {
        std::set<int> picked;
        for (int k = 1 + below(3); k > 0 && n > 0; --k) {
            picked.insert(below(n));
        }
        return {picked.begin(), picked.end()};
    }

    std::mt19937 m_random;
    WordList m_material;
};

// One walk kept over the presses while the list is edited between them through the
// undo history, kind by kind and mixed. After every edit the kept walk must report
// what a walk built afresh reports from every start, and what the plain walk reports
// from the cursor; edits of a few entries must not build its index anew.
TEST(IndexedDuplicateWalk, FollowsEveryKindOfEditAsAFreshWalkWouldSeeTheList) {
    using enum Edit;
    const EditSequence sequences[] = {
        {"adds", {Add, AddCopy}, true},
        {"changes", {Change, ChangeToCopy}, true},
        {"deletes", {Delete}, true},
        {"merges of the reported pair", {MergeReported}, true},
        {"pastes", {Paste}, true},
        {"undo and redo",
         {AddCopy, ChangeToCopy, Undo, Delete, Undo, Redo, Paste, Undo, Redo},
         true},
        {"moves, flags and swapped languages", {Move, Flag, SwapFields}, true},
        {"a sort among edits", {ChangeToCopy, Sort, AddCopy, MergeReported, Undo, Undo}, false},
        {"inserts at one place, past the room between two entries", {AddAtOnePlace}, false},
    };
    ListMaker maker(31);
    unsigned seed = 1;
    for (const EditSequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        WordListHistory history;
        history.setUndoSize(100);
        // Over two blocks of storage, so edits fall in several and between them.
        history.current() = maker.make(600, 150);
        EditMaker edits(seed++);
        DuplicateWalk walk;
        int lang = 0, first = -1, second = -1;
        walk.next(history.current(), &lang, &first, &second, 0, 0);
        const int steps = sequence.keepsIndex ? 24 : 40;
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            edits.apply(sequence.edits[step % sequence.edits.size()], history, first, second);
            const WordList& list = history.current();
            const int start = std::min(first, list.count());
            const Pair expected = referencePair(list, lang, start);
            int l = -9, f = -9, s = -9;
            const bool found = walk.next(list, &l, &f, &s, lang, start);
            ASSERT_EQ((found ? Pair{true, l, f, s} : Pair{false, 0, 0, 0}), expected);
            DuplicateWalk fresh;
            for (int startLang = 0; startLang < 2; ++startLang) {
                for (int from = -1; from <= list.count(); ++from) {
                    int l1 = -9, f1 = -9, s1 = -9, l2 = -9, f2 = -9, s2 = -9;
                    const bool kept = walk.next(list, &l1, &f1, &s1, startLang, from);
                    const bool built = fresh.next(list, &l2, &f2, &s2, startLang, from);
                    ASSERT_EQ((Pair{kept, l1, f1, s1}), (Pair{built, l2, f2, s2}))
                        << "from (" << startLang << ", " << from << ")";
                }
            }
            std::tie(std::ignore, lang, first, second) = expected;
            if (!found) {
                first = second = -1;
            }
        }
        if (sequence.keepsIndex) {
            EXPECT_EQ(walk.buildCount(), 1);
        } else {
            EXPECT_GT(walk.buildCount(), 1) << "the walk built its index anew";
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
