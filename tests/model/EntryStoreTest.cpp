#include "model/EntryStore.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Random.h"

namespace lexicor::test {
namespace {

WordEntry numbered(int i) {
    return WordEntry(u"w" + std::u16string(1, static_cast<char16_t>(0x100 + i % 0x7000)), u"", u"");
}

// Random inserts, erases, swaps and changes, checked step by step against a plain
// vector; enough operations to split blocks and empty them again. Copies taken on
// the way must keep the content they had, whatever the original does afterwards.
TEST(EntryStore, BehavesAsAnOrderedSequenceAndCopiesStayIndependent) {
    EntryStore store;
    std::vector<WordEntry> reference;
    std::vector<std::pair<EntryStore, std::vector<WordEntry>>> snapshots;
    Random random(11);
    for (int step = 0; step < 6000; ++step) {
        if (step % 250 == 0) {
            snapshots.emplace_back(store, reference);
        }
        const int n = static_cast<int>(reference.size());
        const auto at = [&](int bound) { return static_cast<int>(random.below(bound)); };
        switch (step < 2500 ? at(3) : at(6)) {
        case 0:
        case 1: {
            const int pos = at(n + 1);
            store.insert(pos, numbered(step));
            reference.insert(reference.begin() + pos, numbered(step));
            break;
        }
        case 2:
            store.append(numbered(step));
            reference.push_back(numbered(step));
            break;
        case 3:
            if (n > 0) {
                const int pos = at(n);
                store.erase(pos);
                reference.erase(reference.begin() + pos);
            }
            break;
        case 4: {
            // A run as long as a file, sometimes past the end.
            const int pos = at(n + 10) - 5;
            std::vector<WordEntry> run;
            for (int k = at(600); k >= 0; --k) {
                run.push_back(numbered(step + k));
            }
            const std::vector<WordEntry> plain = run;
            store.insertRun(pos, run);
            const int where = pos < 0 || pos >= n ? n : pos;
            reference.insert(reference.begin() + where, plain.begin(), plain.end());
            break;
        }
        default:
            if (n > 1) {
                const int a = at(n);
                const int b = at(n);
                store.swapEntries(a, b);
                std::swap(reference[a], reference[b]);
                store.mutableAt(a).setNote(u"n");
                reference[a].setNote(u"n");
            }
            break;
        }
        ASSERT_EQ(store.size(), static_cast<int>(reference.size()));
    }
    ASSERT_GT(store.blockCount(), 2);
    for (int i = 0; i < store.size(); ++i) {
        ASSERT_EQ(store.at(i), reference[i]) << i;
    }
    int visited = 0;
    store.forEach([&](int index, const WordEntry& e) {
        EXPECT_EQ(e, reference[index]);
        ++visited;
    });
    EXPECT_EQ(visited, store.size());
    for (const auto& [copy, expected] : snapshots) {
        ASSERT_EQ(copy.size(), static_cast<int>(expected.size()));
        for (int i = 0; i < copy.size(); ++i) {
            ASSERT_EQ(copy.at(i), expected[i]) << i;
        }
    }
    EXPECT_EQ(store.at(-1), WordEntry()) << "a stray index reads an empty entry";
    EXPECT_EQ(store.at(store.size()), WordEntry());
}

TEST(EntryStore, ACopySharesAllButTheChangedBlockAndEntry) {
    EntryStore original;
    for (int i = 0; i < 5000; ++i) {
        original.append(numbered(i));
    }
    const EntryStore snapshot = original;
    original.mutableAt(2500).setNote(u"changed");

    EXPECT_EQ(snapshot.at(2500).note(), u"");
    EXPECT_EQ(original.at(2500).note(), u"changed");
    EXPECT_FALSE(original.sharesEntryWith(snapshot, 2500));
    EXPECT_FALSE(original.sharesBlockWith(snapshot, 2500));
    EXPECT_TRUE(original.sharesEntryWith(snapshot, 2501)) << "neighbours keep their entries";
    int unsharedEntries = 0;
    for (int i = 0; i < original.size(); ++i) {
        unsharedEntries += original.sharesBlockWith(snapshot, i) ? 0 : 1;
    }
    EXPECT_GT(unsharedEntries, 0);
    EXPECT_LE(unsharedEntries, 512) << "only the changed block was copied";

    EntryStore other = snapshot;
    other.insert(0, numbered(-1));
    other.erase(4000);
    EXPECT_EQ(snapshot.size(), 5000);
    EXPECT_EQ(snapshot.at(0), numbered(0));
    EXPECT_EQ(snapshot.at(4000), numbered(4000));
    EXPECT_TRUE(other.sharesEntryWith(snapshot, 4001)) << "erasing shifts, it copies no texts";
}

// The runs since a copy, put in place of the copy's entries they replace, give the
// store back; they are in order and apart, and cover only blocks an edit touched.
TEST(EntryStore, ChangesSinceACopyTurnTheCopyIntoTheStore) {
    EntryStore store;
    for (int i = 0; i < 3000; ++i) {
        store.append(numbered(i));
    }
    Random random(5);
    for (int round = 0; round < 60; ++round) {
        const EntryStore older = store;
        const auto at = [&](int bound) { return static_cast<int>(random.below(bound)); };
        const int edits = 1 + at(3);
        for (int e = 0; e < edits; ++e) {
            switch (at(4)) {
            case 0:
                store.insert(at(store.size() + 1), numbered(round));
                break;
            case 1:
                store.erase(at(store.size()));
                break;
            case 2:
                store.insertRun(at(store.size() + 1), {numbered(round), numbered(round + 1)});
                break;
            default:
                store.swapEntries(at(store.size()), at(store.size()));
                break;
            }
        }
        if (round == 59) {
            store.assign(store.all());
        }
        std::vector<WordEntry> rebuilt;
        int olderNext = 0;
        int next = 0;
        int covered = 0;
        for (const EntryStore::ChangedRun& run : store.changesSince(older)) {
            ASSERT_LE(olderNext, run.olderBegin);
            ASSERT_LE(run.olderBegin, run.olderEnd);
            ASSERT_LE(run.begin, run.end);
            ASSERT_EQ(run.begin - next, run.olderBegin - olderNext) << "unchanged between runs";
            for (int i = olderNext; i < run.olderBegin; ++i) {
                rebuilt.push_back(older.at(i));
            }
            for (int i = run.begin; i < run.end; ++i) {
                rebuilt.push_back(store.at(i));
            }
            olderNext = run.olderEnd;
            next = run.end;
            covered += run.end - run.begin;
        }
        for (int i = olderNext; i < older.size(); ++i) {
            rebuilt.push_back(older.at(i));
        }
        ASSERT_EQ(rebuilt, store.all()) << "round " << round;
        if (round < 59) {
            EXPECT_LE(covered, 2 * edits * 512) << "round " << round;
        } else {
            EXPECT_EQ(covered, store.size()) << "nothing is shared after assign";
        }
    }
}

} // namespace

// The block walks of a search give the first (or last) accepted index of every range,
// also ranges that begin and end inside blocks and cross several of them.
// A cursor guesses the block from the index before; whatever the order of the
// indices (on, on to the next block, back, far ahead, out of range, over uneven
// blocks after inserts), it must read what at() reads.
TEST(EntryStore, CursorReadsWhatAtReadsInAnyOrder) {
    EntryStore store;
    for (int i = 0; i < 1300; ++i) {
        store.append(numbered(i));
    }
    for (int i = 0; i < 300; ++i) {
        store.insert(700, numbered(5000 + i));
    }
    std::vector<int> indices;
    for (int i = 0; i < store.size(); ++i) {
        indices.push_back(i);
    }
    for (const int i : {5, 4, 1599, 0, 256, 255, 257, 1000, 700, -1, 1600, 1598, 3}) {
        indices.push_back(i);
    }
    EntryStore::Cursor cursor(store);
    for (const int index : indices) {
        EXPECT_EQ(cursor.at(index), store.at(index)) << index;
    }
}

TEST(EntryStore, FindWalksAgreeWithAPlainLoopOverEveryRange) {
    EntryStore store;
    for (int i = 0; i < 1300; ++i) {
        store.append(numbered(i));
    }
    const auto accepted = [](int index) { return index % 97 == 5 || index == 0 || index == 1299; };
    const int bounds[] = {0, 1, 5, 6, 255, 256, 257, 600, 1023, 1294, 1298, 1299, 1300};
    for (const int first : bounds) {
        for (const int last : bounds) {
            int up = -1;
            int down = -1;
            for (int i = first; i < last; ++i) {
                up = up < 0 && accepted(i) ? i : up;
                down = accepted(i) ? i : down;
            }
            const auto pred = [&](int index, const WordEntry& e) {
                EXPECT_EQ(e, store.at(index));
                return accepted(index);
            };
            EXPECT_EQ(store.findForward(first, last, pred), up) << first << ".." << last;
            EXPECT_EQ(store.findBackward(first, last, pred), down) << first << ".." << last;
        }
    }
}

} // namespace lexicor::test
