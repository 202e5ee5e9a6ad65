// The live search of the find window on a 100 000-entry glossary: the whole step after
// the typing timer (storing the options, findAll, refilling the result list and its
// count, and the repaint) beside findAll alone and beside a plain case-sensitive
// substring scan over the same texts. Goal: the step after the timer under 50 ms.

#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "editor/FindDialog.h"
#include "editor/WordListView.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

using namespace lexicor;
using namespace lexicor::bench;

namespace {

const int kEntries = sized(100000);

const char16_t* const kSyllables[] = {u"hus", u"bil",  u"kat",  u"ö",   u"åk",  u"äpp",
                                      u"fön", u"ster", u"glas", u"kor", u"spe", u"sta",
                                      u"lan", u"dag",  u"nat",  u"vat", u"ten", u"eld",
                                      u"Sko", u"Väg",  u"mor",  u"BRO", u"tak", u"lek"};

std::u16string word(Random& random) {
    return syllableWord(kSyllables, random);
}

const WordList& glossary() {
    static const WordList list = [] {
        WordList made = generateGlossary(kEntries, 7, [](WordList& list, Random& random, int) {
            std::u16string w1 = word(random);
            if (random.below(6) == 0)
                w1 += u" * " + word(random);
            const std::u16string note =
                random.below(5) == 0 ? word(random) + u" " + word(random) : std::u16string();
            list.addEntry(w1, word(random) + u" " + word(random), note,
                          {.flag1 = random.below(5) == 0, .flag2 = random.below(8) == 0});
        });
        made.setLanguageName(0, u"Svenska");
        made.setLanguageName(1, u"Engelska");
        made.setSaved(true);
        return made;
    }();
    return list;
}

struct Pattern {
    const char16_t* text;
    bool wildcard;
    bool wholeWord;
};
const Pattern kPatterns[] = {
    {u"kat", false, false}, // a usual prefix of a word
    {u"a", false, false},   // the first key: most entries match
    {u"k*t", true, false},  // wildcards
    {u"bro", false, true},  // whole words, found through case folding only
};

void DictionarySearch(benchmark::State& state) {
    offscreenApplication();
    const Pattern& pattern = kPatterns[state.range(0)];
    const std::u16string text = pattern.text;

    WordListHistory history;
    history.current() = glossary();
    AppSettings settings;
    settings.find.dictionary = true;
    settings.find.wildcard = pattern.wildcard;
    settings.find.wholeWord = pattern.wholeWord;
    test::NullViewHost host;
    WordListView view(history, settings, builtinResources(), host);
    view.resize(720, 480);
    view.show();
    view.documentLoaded();
    FindDialog dialog(settings, history, view, builtinResources(), &view);
    dialog.show();
    dialog.searchTimer().stop();
    auto* edit = static_cast<QLineEdit*>(dialog.control(FindDialog::kFindText));
    QApplication::processEvents();

    std::vector<double> scanTimes, findAllTimes, windowTimes;
    std::size_t hits = 0;
    std::size_t scanHits = 0;
    for (auto _ : state) {
        // Baseline: a plain substring scan of the three texts of every entry.
        auto start = std::chrono::steady_clock::now();
        scanHits = 0;
        const WordList& list = history.current();
        for (int i = 0; i < list.count(); ++i) {
            const WordEntry& e = list.entry(i);
            for (int field = 0; field < 3; ++field) {
                if (std::u16string_view(e.text(field)).find(text) != std::u16string_view::npos) {
                    ++scanHits;
                    break;
                }
            }
        }
        scanTimes.push_back(millisecondsSince(start));

        start = std::chrono::steady_clock::now();
        const std::vector<int> found = history.current().findAll(
            text, -1,
            {.ignoreCase = true, .wildcards = pattern.wildcard, .wholeWord = pattern.wholeWord});
        findAllTimes.push_back(millisecondsSince(start));
        benchmark::DoNotOptimize(found.data());

        // The window's step after the timer, with the repaint it causes. The list is
        // emptied first so that every round refills it.
        edit->setText(QString());
        dialog.storeOptions();
        dialog.dictionarySearch();
        QApplication::processEvents();
        edit->setText(QString::fromStdU16String(text));
        dialog.searchTimer().stop();
        start = std::chrono::steady_clock::now();
        dialog.storeOptions();
        dialog.dictionarySearch();
        QApplication::processEvents();
        const double windowMs = millisecondsSince(start);
        windowTimes.push_back(windowMs);
        state.SetIterationTime(windowMs / 1000.0);
        hits = dialog.resultEntries().size();
        if (hits != found.size())
            state.SkipWithError("the window shows another result than findAll");
    }
    state.SetLabel(QString::fromStdU16String(text).toStdString() +
                   (pattern.wildcard ? " wildcard" : "") +
                   (pattern.wholeWord ? " whole word" : ""));
    state.counters["window_ms"] = median(windowTimes);
    state.counters["goal_ms"] = 50;
    state.counters["findAll_ms"] = median(findAllTimes);
    state.counters["plain_scan_ms"] = median(scanTimes);
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["plain_hits"] = static_cast<double>(scanHits);
}
BENCHMARK(DictionarySearch)
    ->DenseRange(0, std::size(kPatterns) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// Find next through the whole of 1 000 000 entries without a match, ignoring case as
// the find window does, beside the plain substring scan of the same texts.
// Goal: under 150 ms.
void FindNextWithoutMatch(benchmark::State& state) {
    const int entries = sized(1000000);
    const WordList list = generateGlossary(entries, 9, [](WordList& made, Random& random, int) {
        made.addEntry(word(random), word(random) + u" " + word(random), u"");
    });
    const std::u16string text = u"qqx";
    std::vector<double> scanTimes;
    std::vector<double> findTimes;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::size_t scanHits = 0;
        list.forEachEntry([&](int, const WordEntry& e) {
            for (int field = 0; field < 3; ++field) {
                scanHits += e.text(field).find(text) != std::u16string_view::npos ? 1 : 0;
            }
        });
        scanTimes.push_back(millisecondsSince(start));
        benchmark::DoNotOptimize(scanHits);

        start = std::chrono::steady_clock::now();
        const int found = list.findNext(text, -1, 0, true, {.ignoreCase = true});
        const double ms = millisecondsSince(start);
        findTimes.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
        if (found >= 0)
            state.SkipWithError("the pattern was found");
    }
    state.counters["findNext_ms"] = median(findTimes);
    state.counters["plain_scan_ms"] = median(scanTimes);
    state.counters["goal_ms"] = 150;
}
BENCHMARK(FindNextWithoutMatch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
