// Sorting and undo of a large glossary, each beside its baseline: an ordinal sort of
// the same words, and a deep copy of the list per undo step.

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"

using namespace lexicor;
using namespace lexicor::bench;

namespace {

const int kEntries = sized(100000);

const char16_t* const kSwedishStems[] = {
    u"hus",       u"bil",    u"katt",   u"hund",    u"bok",    u"skola",   u"väg",    u"sjö",
    u"ö",         u"åker",   u"äpple",  u"fönster", u"glas",   u"kort",    u"spel",   u"stad",
    u"land",      u"dag",    u"natt",   u"vatten",  u"eld",    u"sol",     u"måne",   u"stjärna",
    u"träd",      u"blomma", u"gata",   u"kök",     u"bord",   u"stol",    u"säng",   u"dörr",
    u"golv",      u"tak",    u"vägg",   u"lampa",   u"penna",  u"papper",  u"brev",   u"tåg",
    u"båt",       u"flyg",   u"cykel",  u"häst",    u"ko",     u"får",     u"gris",   u"fågel",
    u"fisk",      u"orm",    u"björn",  u"varg",    u"räv",    u"älg",     u"skog",   u"berg",
    u"dal",       u"älv",    u"bro",    u"torg",    u"kyrka",  u"slott",   u"borg",   u"arbete",
    u"barn",      u"bröd",   u"fru",    u"man",     u"kvinna", u"flicka",  u"pojke",  u"vän",
    u"granne",    u"lärare", u"läkare", u"polis",   u"buss",   u"gräs",    u"sten",   u"sand",
    u"snö",       u"regn",   u"vind",   u"moln",    u"himmel", u"hav",     u"strand", u"ficka",
    u"jacka",     u"sko",    u"byxa",   u"tröja",   u"hatt",   u"ring",    u"klocka", u"nyckel",
    u"lås",       u"kniv",   u"gaffel", u"sked",    u"kopp",   u"tallrik", u"ost",    u"smör",
    u"mjölk",     u"kaffe",  u"te",     u"socker",  u"salt",   u"peppar",  u"kött",   u"korv",
    u"potatis",   u"morot",  u"lök",    u"svamp",   u"bär",    u"körsbär", u"päron",  u"plommon",
    u"jordgubbe", u"hjärta", u"hand",   u"fot",     u"huvud",  u"öga",     u"öra",    u"näsa",
    u"mun",       u"tand",   u"hår",    u"rygg",    u"mage",   u"ben",     u"arm",    u"finger",
    u"tå",        u"knä",    u"axel",   u"hals",    u"röst",   u"språk",   u"ord",    u"mening",
    u"fråga",     u"svar",   u"tanke",  u"dröm",    u"minne",  u"känsla",  u"glädje", u"sorg",
    u"rädsla",    u"mod",    u"kraft",  u"ljus",    u"mörker", u"färg",    u"ljud",   u"lukt",
    u"smak",
};
const char16_t* const kSwedishEndings[] = {u"",     u"en",   u"ar",   u"arna", u"et",
                                           u"lig",  u"het",  u"ning", u"a",    u"or",
                                           u"erna", u"skap", u"ig",   u"ande", u"else"};
const char16_t* const kEnglishStems[] = {
    u"house",   u"car",   u"cat",    u"dog",   u"book",  u"school", u"road", u"lake",   u"island",
    u"field",   u"apple", u"window", u"glass", u"card",  u"game",   u"town", u"land",   u"day",
    u"night",   u"water", u"fire",   u"sun",   u"moon",  u"star",   u"tree", u"flower", u"street",
    u"kitchen", u"table", u"chair",  u"bed",   u"door",  u"floor",  u"roof", u"wall",   u"lamp",
    u"pen",     u"paper", u"letter", u"train", u"boat",  u"flight", u"bike", u"horse",  u"cow",
    u"sheep",   u"pig",   u"bird",   u"fish",  u"snake", u"bear",   u"wolf", u"fox",    u"moose"};
const char16_t* const kEnglishEndings[] = {u"",     u"s",   u"ing", u"er",   u"ly",
                                           u"ness", u"ful", u"ed",  u"ship", u"able"};
const char16_t* const kComments[] = {u"[substantiv]", u"[verb]", u"[vard.]", u"[bildl.]"};

template <std::size_t N>
std::u16string pick(const char16_t* const (&words)[N], Random& random) {
    return words[random.below(N)];
}

std::u16string swedishWord(Random& random) {
    // Swedish compounds freely, so most words join two or three stems.
    std::u16string w = pick(kSwedishStems, random);
    const std::uint32_t parts = random.below(10);
    if (parts > 0) {
        w += pick(kSwedishStems, random);
    }
    if (parts > 7) {
        w += pick(kSwedishStems, random);
    }
    w += pick(kSwedishEndings, random);
    if (random.below(7) == 0) {
        w[0] = static_cast<char16_t>(w[0] >= u'a' && w[0] <= u'z' ? w[0] - 32 : w[0]);
    }
    return w;
}

std::u16string englishWord(Random& random) {
    std::u16string w = pick(kEnglishStems, random);
    if (random.below(4) == 0) {
        w += u" " + pick(kEnglishStems, random);
    }
    return w + pick(kEnglishEndings, random);
}

// Realistic glossary rows: mostly distinct words, some with synonyms, some with
// comments, a few notes and flags.
WordList makeGlossary(int n, std::uint32_t seed) {
    return generateGlossary(n, seed, [](WordList& list, Random& random, int) {
        std::u16string word1 = swedishWord(random);
        std::u16string word2 = englishWord(random);
        if (random.below(6) == 0) {
            word1 += u" * " + swedishWord(random);
        }
        if (random.below(6) == 0) {
            word2 += u"*" + englishWord(random);
        }
        if (random.below(10) == 0) {
            word1 += u" " + pick(kComments, random);
        }
        const std::u16string note = random.below(12) == 0 ? u"not " + swedishWord(random) : u"";
        list.addEntry(word1, word2, note,
                      {.flag1 = random.below(5) == 0, .flag2 = random.below(8) == 0});
    });
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Sorting by language 1, ascending, flagged entries first, against an ordinal sort of
// the same language-1 strings.
void SortByLanguage1(benchmark::State& state) {
    const WordList glossary = makeGlossary(kEntries, 2024);
    std::vector<std::u16string> words;
    glossary.forEachEntry([&](int, const WordEntry& e) { words.emplace_back(e.word(0)); });
    std::vector<std::u16string> distinct = words;
    std::sort(distinct.begin(), distinct.end());
    const auto distinctCount = std::unique(distinct.begin(), distinct.end()) - distinct.begin();
    std::vector<double> sortTimes;
    std::vector<double> ordinalTimes;
    for (auto _ : state) {
        WordList list = glossary;
        std::vector<std::u16string> plain = words;
        auto start = std::chrono::steady_clock::now();
        list.sort(0, SortOptions{.groupFlagged = true});
        const double sortMs = millisecondsSince(start);
        start = std::chrono::steady_clock::now();
        std::sort(plain.begin(), plain.end());
        const double ordinalMs = millisecondsSince(start);
        benchmark::DoNotOptimize(plain.data());
        sortTimes.push_back(sortMs);
        ordinalTimes.push_back(ordinalMs);
        state.SetIterationTime(sortMs / 1000.0);
    }
    const double sortMs = median(sortTimes);
    const double ordinalMs = median(ordinalTimes);
    state.counters["sort_ms"] = sortMs;
    state.counters["ordinal_ms"] = ordinalMs;
    state.counters["ratio"] = sortMs / ordinalMs;
    state.counters["goal_ratio"] = 3;
    state.counters["distinct_words_pct"] = 100.0 * static_cast<double>(distinctCount) / kEntries;
}
BENCHMARK(SortByLanguage1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// A glossary snapshot as a plain design keeps it: every entry copied.
struct DeepSnapshot {
    GlossaryHeader header;
    std::vector<std::unique_ptr<WordEntry>> entries;
    bool saved = true;
};

DeepSnapshot deepCopy(const WordList& list) {
    DeepSnapshot copy{list.header(), {}, list.isSaved()};
    copy.entries.reserve(static_cast<std::size_t>(list.count()));
    list.forEachEntry(
        [&](int, const WordEntry& e) { copy.entries.push_back(std::make_unique<WordEntry>(e)); });
    return copy;
}

// 1000 changeEntry steps on random entries with undo size 1000: the memory all
// snapshots add and the time of one checkpoint, beside deep copies of the list.
void UndoChangeEntry(benchmark::State& state) {
    const int kSteps = sized(1000);
    constexpr int kDeepSteps = 20;
    std::vector<double> checkpointUs;
    std::vector<double> stepUs;
    std::vector<double> deepCopyUs;
    double snapshotMb = 0;
    double deepMbPerStep = 0;
    for (auto _ : state) {
        WordListHistory history;
        history.setUndoSize(kSteps);
        history.current() = makeGlossary(kEntries, 77);
        Random random(5);
        malloc_trim(0);
        const std::size_t before = heapInUse();
        const auto all = std::chrono::steady_clock::now();
        for (int step = 0; step < kSteps; ++step) {
            const int index = static_cast<int>(random.below(kEntries));
            const std::u16string word =
                u"ändrad " + std::u16string(history.current().word(index, 0));
            const auto start = std::chrono::steady_clock::now();
            history.checkpoint();
            checkpointUs.push_back(millisecondsSince(start) * 1000.0);
            history.current().changeEntry(word, history.current().word(index, 1), u"", index,
                                          false);
            stepUs.push_back(millisecondsSince(start) * 1000.0);
        }
        state.SetIterationTime(millisecondsSince(all) / 1000.0);
        snapshotMb = static_cast<double>(heapInUse() - before) / (1024.0 * 1024.0);

        std::vector<DeepSnapshot> deep;
        const std::size_t deepBefore = heapInUse();
        for (int step = 0; step < kDeepSteps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            deep.push_back(deepCopy(history.current()));
            deepCopyUs.push_back(millisecondsSince(start) * 1000.0);
        }
        deepMbPerStep =
            static_cast<double>(heapInUse() - deepBefore) / (1024.0 * 1024.0) / kDeepSteps;
        benchmark::DoNotOptimize(deep.data());
    }
    state.counters["snapshots_MB"] = snapshotMb;
    state.counters["goal_MB"] = 64;
    state.counters["checkpoint_median_us"] = median(checkpointUs);
    state.counters["goal_us"] = 100;
    state.counters["step_median_us"] = median(stepUs);
    state.counters["deep_copy_median_us"] = median(deepCopyUs);
    state.counters["deep_MB_per_step"] = deepMbPerStep;
    state.counters["deep_GB_1000_steps"] = deepMbPerStep * kSteps / 1024.0;
}
BENCHMARK(UndoChangeEntry)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
