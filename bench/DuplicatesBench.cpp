// The duplicate walk and merging all duplicates on a large glossary, beside the plain
// walk that compares every entry with every later one.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "BenchSupport.h"
#include "doubles/ReferenceDuplicateWalk.h"
#include "files/GlossaryFile.h"
#include "model/DuplicateWalk.h"
#include "model/Random.h"
#include "model/WordList.h"

using namespace lexicor;
using namespace lexicor::bench;

namespace {

const int kEntries = sized(100000);
const int kPlainEntries = sized(10000);
const int kPairs = sized(1000);
const int kChains = sized(50);

const char16_t* const kSwedishSyllables[] = {u"ka",  u"lo",  u"mi",  u"ser", u"tu",  u"vä",
                                             u"rö",  u"gla", u"sin", u"bo",  u"hus", u"ås",
                                             u"kel", u"ne",  u"fjä", u"dra"};
const char16_t* const kEnglishSyllables[] = {u"ta", u"ble", u"wi", u"dow", u"ca", u"ter",
                                             u"mo", u"sun", u"ly", u"ing", u"fo", u"rest",
                                             u"ba", u"con", u"pe", u"ner"};

// A word of its own for every number, so the generated glossary has no duplicates
// until some are planted.
std::u16string uniqueWord(const char16_t* const (&syllables)[16], int number) {
    std::u16string w;
    for (int i = 0; i < 5; ++i) {
        w += syllables[number % 16];
        number /= 16;
    }
    return w;
}

WordList makeGlossary(int n, std::uint32_t seed) {
    return generateGlossary(n, seed, [n](WordList& list, Random& random, int i) {
        std::u16string word1 = uniqueWord(kSwedishSyllables, i);
        std::u16string word2 = uniqueWord(kEnglishSyllables, i);
        if (random.below(6) == 0) {
            word1 += u" * " + uniqueWord(kSwedishSyllables, n + i);
        }
        if (random.below(6) == 0) {
            word2 += u"*" + uniqueWord(kEnglishSyllables, n + i);
        }
        if (random.below(10) == 0) {
            word1 += u" [substantiv]";
        }
        const std::u16string note =
            random.below(12) == 0 ? u"not " + uniqueWord(kSwedishSyllables, i) : u"";
        list.addEntry(word1, word2, note,
                      {.flag1 = random.below(5) == 0, .flag2 = random.below(8) == 0});
    });
}

// Gives entry to, besides its own words, the first word of entry from in lang and
// from's note, so the two are duplicates through lang only.
void plantDuplicate(WordList& list, int from, int to, int lang) {
    const WordEntry& source = list.entry(from);
    const std::u16string shared = source.alternative(lang, 0, false);
    const std::u16string note(source.note());
    std::u16string words[2] = {std::u16string(list.word(to, 0)), std::u16string(list.word(to, 1))};
    words[lang] += u" * " + shared;
    list.changeEntry(words[0], words[1], note, to, false);
}

// kPairs pairs and kChains chains of three (a with b in language 1, b with c in
// language 2) over distinct random entries: kPairs + 2 * kChains merges.
WordList withPlantedDuplicates(int n, int pairs, int chains) {
    WordList list = makeGlossary(n, 99);
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    Random random(3);
    for (int i = n - 1; i > 0; --i) {
        std::swap(order[i], order[random.below(static_cast<std::uint32_t>(i + 1))]);
    }
    std::size_t next = 0;
    for (int p = 0; p < pairs; ++p, next += 2) {
        plantDuplicate(list, order[next], order[next + 1], p % 2);
    }
    for (int c = 0; c < chains; ++c, next += 3) {
        const std::u16string middleWord = list.entry(order[next + 1]).alternative(1, 0, false);
        plantDuplicate(list, order[next], order[next + 1], 0);
        const std::u16string words[2] = {std::u16string(list.word(order[next + 2], 0)),
                                         std::u16string(list.word(order[next + 2], 1)) + u" * " +
                                             middleWord};
        list.changeEntry(words[0], words[1], list.note(order[next + 1]), order[next + 2], false);
    }
    list.setSaved(true);
    return list;
}

template <class F>
double timeMs(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return millisecondsSince(start);
}

// One whole findNextDuplicatePair cycle over a glossary without duplicates: the walk
// tests every (language, position) and finds nothing.
void FindCycleWithoutDuplicates(benchmark::State& state) {
    const WordList large = makeGlossary(kEntries, 2024);
    const WordList small = makeGlossary(kPlainEntries, 2024);
    std::vector<double> times;
    double smallMs = 0;
    double plainMs = 0;
    for (auto _ : state) {
        bool found = false;
        const double ms =
            timeMs([&] { found = large.findNextDuplicatePair(nullptr, nullptr, nullptr, 0, 0); });
        if (found) {
            state.SkipWithError("the generated glossary has a duplicate");
            return;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    smallMs = timeMs([&] { small.findNextDuplicatePair(nullptr, nullptr, nullptr, 0, 0); });
    int lang, first, second;
    plainMs =
        timeMs([&] { test::referenceNextDuplicatePair(small, &lang, &first, &second, 0, 0); });
    state.counters["cycle_100k_ms"] = median(times);
    state.counters["goal_ms"] = 100;
    state.counters["cycle_10k_ms"] = smallMs;
    state.counters["plain_cycle_10k_ms"] = plainMs;
}
BENCHMARK(FindCycleWithoutDuplicates)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// mergeAllDuplicates with kPairs planted pairs and kChains chains of three.
void MergeAllDuplicates(benchmark::State& state) {
    const WordList large = withPlantedDuplicates(kEntries, kPairs, kChains);
    const WordList small = withPlantedDuplicates(kPlainEntries, kPairs / 10, kChains / 10);
    const int expected = kPairs + 2 * kChains;
    std::vector<double> times;
    for (auto _ : state) {
        WordList list = large;
        int merges = 0;
        const double ms = timeMs([&] { merges = list.mergeAllDuplicates(); });
        if (merges != expected || list.count() != kEntries - expected) {
            state.SkipWithError("the planted duplicates were not merged as planted");
            return;
        }
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    WordList indexed = small;
    WordList plain = small;
    const double smallMs = timeMs([&] { indexed.mergeAllDuplicates(); });
    const double plainMs = timeMs([&] { test::referenceMergeAllDuplicates(plain); });
    if (!(indexed == plain)) {
        state.SkipWithError("the indexed and the plain merge differ");
        return;
    }
    state.counters["merge_100k_ms"] = median(times);
    state.counters["goal_ms"] = 1000;
    state.counters["merges"] = expected;
    state.counters["merge_10k_ms"] = smallMs;
    state.counters["plain_merge_10k_ms"] = plainMs;
}
BENCHMARK(MergeAllDuplicates)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

namespace {

// One word shared by many entries that each add a word of their own in the other
// language: every merge lands in the same entry, whose alternatives grow to the
// number of entries.
void MergeOneSharedWord(benchmark::State& state) {
    const int n = sized(static_cast<int>(state.range(0)));
    WordList shared;
    shared.reserve(n);
    for (int i = 0; i < n; ++i) {
        shared.addEntry(u"ord", uniqueWord(kEnglishSyllables, i), u"");
    }
    for (auto _ : state) {
        WordList list = shared;
        int merges = 0;
        const double ms = timeMs([&] { merges = list.mergeAllDuplicates(); });
        if (merges != n - 1 || list.count() != 1 || list.lastAlternativeIndex(0, 1) != n - 1) {
            state.SkipWithError("the entries were not merged into one");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(MergeOneSharedWord)
    ->Arg(32000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

namespace {

// Lists every pair as `lexicor-tool duplicates` does; the number of pairs listed.
int listAllPairs(const WordList& list, std::ostream& out) {
    DuplicateWalk walk;
    int lang = 0, first = 0, second = 0;
    if (!walk.next(list, &lang, &first, &second, 0, 0)) {
        return 0;
    }
    const int firstOfAll = first, secondOfAll = second;
    int pairs = 0;
    do {
        out << lang << ' ' << first << ' ' << second << '\n';
        ++pairs;
    } while (walk.next(list, &lang, &first, &second, lang, first) &&
             (first != firstOfAll || second != secondOfAll));
    return pairs;
}

// Every pair of 100 000 entries with 10 000 planted pairs, read from a file as the
// tool reads it, beside a plain load of the same file (goal: at most 3 times). The
// old walk built its index anew for each step; its cost is one step times the pairs.
void ListEveryPairOfAFile(benchmark::State& state) {
    const int pairs = sized(10000);
    const WordList source = withPlantedDuplicates(kEntries, pairs, 0);
    const std::filesystem::path folder = bench::makeScratchFolder("lexicor-bench");
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path file = folder / "pairs.gls";
    WordList saved = source;
    if (!saveGlossary(saved, file, false, true)) {
        state.SkipWithError("cannot write the glossary");
        return;
    }
    std::vector<double> loads;
    std::vector<double> listings;
    int listed = 0;
    for (auto _ : state) {
        WordList plain;
        loads.push_back(timeMs([&] { loadGlossary(plain, file); }));
        std::ostringstream out;
        const double ms = timeMs([&] {
            WordList list;
            loadGlossary(list, file);
            listed = listAllPairs(list, out);
        });
        listings.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    if (listed < pairs) {
        state.SkipWithError("fewer pairs listed than were planted");
    }
    const double rebuildStepMs =
        timeMs([&] { source.findNextDuplicatePair(nullptr, nullptr, nullptr, 0, 0); });
    std::filesystem::remove_all(folder);
    state.counters["pairs"] = listed;
    state.counters["load_ms"] = median(loads);
    state.counters["load_and_list_ms"] = median(listings);
    state.counters["ratio"] = median(listings) / median(loads);
    state.counters["goal_ratio"] = 3;
    state.counters["old_walk_s"] = rebuildStepMs * listed / 1000.0;
}
BENCHMARK(ListEveryPairOfAFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One press of Ctrl+D on 1 000 000 entries once the walk has its index (goal: under
// 50 ms), beside the first press, which builds it, and the old step, which built
// the index for every pair.
void OneStepOnAMillionEntries(benchmark::State& state) {
    const WordList list = withPlantedDuplicates(sized(1000000), sized(10000), 0);
    DuplicateWalk walk;
    int lang = 0, first = 0, second = 0;
    const double firstStepMs =
        timeMs([&] { walk.next(list, &lang, &first, &second, lang, first); });
    std::vector<double> steps;
    for (auto _ : state) {
        const double ms = timeMs([&] { walk.next(list, &lang, &first, &second, lang, first); });
        steps.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double oldStepMs =
        timeMs([&] { list.findNextDuplicatePair(&lang, &first, &second, lang, first); });
    state.counters["step_ms"] = median(steps);
    state.counters["goal_ms"] = 50;
    state.counters["first_step_ms"] = firstStepMs;
    state.counters["old_step_ms"] = oldStepMs;
}
BENCHMARK(OneStepOnAMillionEntries)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// One press of Ctrl+D on 1 000 000 entries right after an edit, the edits taking
// turns as a user makes them between presses: a changed entry, a new one, a deleted
// one and the merge of the pair just reported (goal: under 50 ms), beside the step
// without an edit.
void OneStepAfterAnEdit(benchmark::State& state) {
    WordList list = withPlantedDuplicates(sized(1000000), sized(10000), 0);
    DuplicateWalk walk;
    int lang = 0, first = 0, second = 0;
    walk.next(list, &lang, &first, &second, lang, first);
    std::vector<double> plainSteps;
    for (int i = 0; i < 20; ++i) {
        plainSteps.push_back(timeMs([&] { walk.next(list, &lang, &first, &second, lang, first); }));
    }
    Random random(17);
    std::vector<double> steps;
    int round = 0;
    for (auto _ : state) {
        const int at = static_cast<int>(random.below(static_cast<std::uint32_t>(list.count())));
        switch (round++ % 4) {
        case 0:
            plantDuplicate(list, first, at, lang);
            break;
        case 1:
            list.addEntry(uniqueWord(kSwedishSyllables, 3 * list.count() + round),
                          uniqueWord(kEnglishSyllables, round), u"", {.insertAt = at});
            break;
        case 2: {
            const int gone[1] = {at};
            list.deleteEntries(gone);
            break;
        }
        default: {
            const int others[1] = {second};
            list.mergeEntries(first, others);
            break;
        }
        }
        const double ms = timeMs([&] { walk.next(list, &lang, &first, &second, lang, first); });
        steps.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["step_after_edit_ms"] = median(steps);
    state.counters["slowest_step_after_edit_ms"] = *std::max_element(steps.begin(), steps.end());
    state.counters["goal_ms"] = 50;
    state.counters["step_without_edit_ms"] = median(plainSteps);
}

BENCHMARK(OneStepAfterAnEdit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace
