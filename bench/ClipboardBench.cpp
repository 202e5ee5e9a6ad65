// Pasting 100 000 plain-text lines into the middle of a 100 000-entry glossary, beside
// the time to parse the same lines alone; and copying all 100 000 entries in every
// format, beside the plain text alone.

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "files/ClipboardFormats.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"

using namespace lexicor;
using namespace lexicor::bench;

namespace {

const int kEntries = bench::sized(100000);
const int kLines = bench::sized(100000);

const char16_t* const kSyllables[] = {u"hus", u"bil",  u"kat",  u"ö",   u"åk",  u"äpp",
                                      u"fön", u"ster", u"glas", u"kor", u"spe", u"sta",
                                      u"lan", u"dag",  u"nat",  u"vat", u"ten", u"eld"};

std::u16string word(Random& random) {
    return syllableWord(kSyllables, random);
}

WordList makeGlossary(int n, std::uint32_t seed) {
    return generateGlossary(n, seed, [](WordList& list, Random& random, int) {
        std::u16string w1 = word(random);
        if (random.below(6) == 0) {
            w1 += u" * " + word(random);
        }
        const std::u16string note = random.below(8) == 0 ? word(random) : u"";
        list.addEntry(w1, word(random) + u" " + word(random), note,
                      {.flag1 = random.below(5) == 0, .flag2 = random.below(8) == 0});
    });
}

// Clipboard text as another program would give it: one line per entry, with the
// separators mixed from line to line.
std::u16string makeLines(int n, std::uint32_t seed) {
    Random random(seed);
    constexpr std::u16string_view kSeparators[] = {u"\t", u";", u" - ", u" = ", u":"};
    std::u16string text;
    for (int i = 0; i < n; ++i) {
        const std::u16string_view sep = kSeparators[random.below(std::size(kSeparators))];
        text += word(random);
        text += sep;
        text += word(random);
        if (random.below(4) == 0) {
            text += sep;
            text += word(random);
        }
        text += u"\r\n";
    }
    return text;
}

void PastePlainTextLines(benchmark::State& state) {
    const WordList glossary = makeGlossary(kEntries, 11);
    const std::string block = unicodeClipboardBlock(makeLines(kLines, 12));
    std::vector<double> pasteTimes;
    std::vector<double> parseTimes;
    int added = 0;
    int undoSteps = 0;
    for (auto _ : state) {
        WordListHistory history;
        history.setUndoSize(10);
        history.current() = glossary;

        auto start = std::chrono::steady_clock::now();
        const auto parsed = readClipboardRecords(ClipboardFormat::UnicodeText, block);
        parseTimes.push_back(millisecondsSince(start));
        benchmark::DoNotOptimize(parsed.data());

        // The whole paste as the command does it: read the block, then insert.
        start = std::chrono::steady_clock::now();
        const auto records = readClipboardRecords(ClipboardFormat::UnicodeText, block);
        added = pasteClipboardRecords(history, records, kEntries / 2);
        const double pasteMs = millisecondsSince(start);
        pasteTimes.push_back(pasteMs);
        undoSteps = history.undoCount();
        state.SetIterationTime(pasteMs / 1000.0);
        if (added != kLines || history.current().count() != kEntries + kLines) {
            state.SkipWithError("paste lost lines");
        }
    }
    state.counters["paste_ms"] = median(pasteTimes);
    state.counters["goal_ms"] = 1000;
    state.counters["parse_only_ms"] = median(parseTimes);
    state.counters["added"] = added;
    state.counters["undo_steps"] = undoSteps;
}
BENCHMARK(PastePlainTextLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void CopyAllFormats(benchmark::State& state) {
    const WordList glossary = makeGlossary(kEntries, 13);
    std::vector<int> all(static_cast<std::size_t>(kEntries));
    for (int i = 0; i < kEntries; ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    std::vector<double> copyTimes;
    std::vector<double> plainTimes;
    std::size_t rtfBytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const std::u16string plain = clipboardPlainText(glossary, all, -1);
        plainTimes.push_back(millisecondsSince(start));
        benchmark::DoNotOptimize(plain.data());

        start = std::chrono::steady_clock::now();
        const ClipboardCopy copy = buildClipboardCopy(glossary, all, -1);
        copyTimes.push_back(millisecondsSince(start));
        state.SetIterationTime(copyTimes.back() / 1000.0);
        rtfBytes = copy.rtf.size();
    }
    state.counters["all_formats_ms"] = median(copyTimes);
    state.counters["plain_text_only_ms"] = median(plainTimes);
    state.counters["rtf_bytes"] = static_cast<double>(rtfBytes);
}
BENCHMARK(CopyAllFormats)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
