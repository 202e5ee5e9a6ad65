// The word list view on a glossary of 1 000 000 entries beside one of 1 000: the time
// from handing the view the filled glossary to its first paint, the worst gap of a
// 10 ms heartbeat while the list scrolls from top to bottom, and selecting a row
// (which fills the edit fields and counts the flags for the status line). Also a sort
// of 1 000 000 entries in the window, on a worker beside on the window's thread, and
// the memory of the window before and after such a sort.
// Goals: first paint under 1 s, worst gap under 100 ms, the sort under 1.5 s.

#include <algorithm>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/Random.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"
#include "support/BusyWork.h"

using namespace lexicor;

namespace {

// The glossaries are built once; a history takes one as a cheap shared copy.
const WordList& glossary(int entries) {
    static std::map<int, WordList> made;
    auto it = made.find(entries);
    if (it == made.end()) {
        WordList list;
        list.setLanguageName(0, u"Svenska");
        list.setLanguageName(1, u"Engelska");
        list.reserve(entries);
        for (int i = 0; i < entries; ++i) {
            const std::u16string n = std::u16string(u"ord ") + char16_t(u'a' + i % 26);
            list.addEntry(n + std::u16string(1, char16_t(u'a' + (i / 26) % 26)), u"word", u"",
                          {.flag1 = i % 3 == 0, .flag2 = i % 5 == 0});
        }
        list.setSaved(true);
        it = made.emplace(entries, std::move(list)).first;
    }
    return it->second;
}

// One shown view per glossary size.
struct Scene {
    explicit Scene(int entries) {
        bench::offscreenApplication();
        settings.editor.showNotes = false;
        view = std::make_unique<WordListView>(history, settings, builtinResources(), host);
        view->resize(800, 600);
        view->show();
        view->documentLoaded();
        QApplication::processEvents();
        history.current() = glossary(entries);
    }

    WordListHistory history;
    AppSettings settings;
    test::NullViewHost host;
    std::unique_ptr<WordListView> view;
};

Scene& scene(int entries) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    static const bool releasing = [] {
        bench::releaseBeforeExit([] { scenes.clear(); });
        return true;
    }();
    (void)releasing;
    auto& s = scenes[entries];
    if (!s)
        s = std::make_unique<Scene>(entries);
    return *s;
}

// The scene with the glossary showing, whichever benchmark runs first.
Scene& shownScene(int entries) {
    Scene& s = scene(entries);
    if (s.view->list().rowCount() != s.history.current().count() + 1) {
        s.view->documentLoaded();
        QApplication::processEvents();
    }
    return s;
}

// Notes when the list's viewport has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void OpenToFirstPaint(benchmark::State& state) {
    Scene& s = scene(bench::sized(static_cast<int>(state.range(0))));
    WordTable& list = s.view->list();
    for (auto _ : state) {
        s.view->clearRows();
        QApplication::processEvents();
        PaintWatch watch(list.viewport());
        QElapsedTimer timer;
        timer.start();
        s.view->documentLoaded();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = list.rowCount();
    state.counters["goal_ms"] = 1000;
}

void ScrollTopToBottom(benchmark::State& state) {
    Scene& s = shownScene(bench::sized(static_cast<int>(state.range(0))));
    WordTable& list = s.view->list();
    double worstGap = 0;
    for (auto _ : state) {
        QScrollBar* bar = list.verticalScrollBar();
        bar->setValue(0);
        QApplication::processEvents();

        bench::Heartbeat heartbeat;

        // A hundred pages one by one, then the thumb dragged down in 400 steps.
        QEventLoop loop;
        int step = 0;
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (step < 100)
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            else
                bar->setValue(
                    static_cast<int>(static_cast<long long>(bar->maximum()) * (step - 99) / 400));
            ++step;
            if (step > 500 || bar->value() >= bar->maximum())
                loop.quit();
        });
        heartbeat.start();
        driver.start();
        loop.exec();
        heartbeat.stop();
        driver.stop();
        state.SetIterationTime(heartbeat.elapsedNs() / 1e9);
        worstGap = std::max(worstGap, heartbeat.worstGapMs());
    }
    state.counters["worst_heartbeat_gap_ms"] = worstGap;
    state.counters["goal_ms"] = 100;
}

void SelectRow(benchmark::State& state) {
    Scene& s = shownScene(bench::sized(static_cast<int>(state.range(0))));
    int row = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        s.view->selectRow(row, true);
        QApplication::processEvents();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        row = (row + 7919) % s.history.current().count();
    }
}

// The window's glossary for the sort: words drawn at random, so the sort has real work.
const char16_t* const kSyllables[] = {u"hus", u"bil",  u"kat",  u"ö",   u"åk",  u"äpp",
                                      u"fön", u"ster", u"glas", u"kor", u"spe", u"sta",
                                      u"lan", u"dag",  u"nat",  u"vat", u"ten", u"eld"};

WordList sortGlossary(int entries) {
    return bench::generateGlossary(entries, 5, [](WordList& list, Random& random, int) {
        list.addEntry(bench::syllableWord(kSyllables, random),
                      bench::syllableWord(kSyllables, random), u"",
                      {.flag1 = random.below(4) == 0});
    });
}

// A host that runs long tasks as the main window does, or on the window's own thread
// as the program did before: the baseline of the heartbeat gap.
struct SortHost : test::NullViewHost {
    BusyWork busy;
    bool onWorker = true;
    void runWhileBusy(const std::function<void()>& work) override {
        if (onWorker)
            busy.run(work);
        else
            work();
    }
};

// Sorting the shown glossary by language 1 and 2 in turn: from the command to the list
// painted again, and the worst gap of a 10 ms heartbeat meanwhile. Goals: under 1.5 s,
// no gap over 100 ms.
void SortInWindow(benchmark::State& state) {
    bench::offscreenApplication();
    const int entries = bench::sized(1000000);
    WordListHistory history;
    history.current() = sortGlossary(entries);
    AppSettings settings;
    settings.editor.showNotes = false;
    SortHost host;
    host.onWorker = state.range(0) != 0;
    WordListView view(history, settings, builtinResources(), host);
    view.resize(800, 600);
    view.show();
    view.documentLoaded();
    QApplication::processEvents();

    double worstGap = 0;
    int field = 0;
    for (auto _ : state) {
        bench::Heartbeat heartbeat;
        heartbeat.start();
        PaintWatch watch(view.list().viewport());
        view.sortByField(field);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 end = heartbeat.beat();
        heartbeat.stop();
        state.SetIterationTime(end / 1e9);
        worstGap = std::max(worstGap, heartbeat.worstGapMs());
        field = 1 - field;
    }
    state.SetLabel(host.onWorker ? "on a worker" : "on the window's thread (before)");
    state.counters["worst_heartbeat_gap_ms"] = worstGap;
    state.counters["goal_ms"] = 1500;
    state.counters["goal_gap_ms"] = 100;
}

std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double peakResidentMB() {
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The memory of the window with 1 000 000 entries: the heap the list takes, the heap
// with the list shown and after a sort of it (with the state before the sort kept for
// undo, as the window keeps it), and the peak resident size of the process at each
// point. Runs first, so the peak is not that of another benchmark.
void MemoryAfterSort(benchmark::State& state) {
    bench::offscreenApplication();
    const int entries = bench::sized(1000000);
    for (auto _ : state) {
        ::malloc_trim(0);
        const std::size_t start = heapInUse();
        WordListHistory history;
        history.setUndoSize(AppSettings().editor.undoSize);
        history.current() = sortGlossary(entries);
        const std::size_t loaded = heapInUse();
        const double loadedPeak = peakResidentMB();
        AppSettings settings;
        settings.editor.showNotes = false;
        SortHost host;
        WordListView view(history, settings, builtinResources(), host);
        view.resize(800, 600);
        view.show();
        view.documentLoaded();
        QApplication::processEvents();
        const std::size_t shown = heapInUse();
        const double shownPeak = peakResidentMB();
        PaintWatch watch(view.list().viewport());
        view.sortByField(0);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::size_t sorted = heapInUse();
        state.counters["list_heap_MB"] = megabytes(loaded - start);
        state.counters["window_heap_MB"] = megabytes(shown - start);
        state.counters["after_sort_heap_MB"] = megabytes(sorted - start);
        state.counters["peak_rss_loaded_MB"] = loadedPeak;
        state.counters["peak_rss_shown_MB"] = shownPeak;
        state.counters["peak_rss_after_sort_MB"] = peakResidentMB();
        state.counters["goal_list_MB"] = 150;
    }
}

} // namespace

BENCHMARK(MemoryAfterSort)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenToFirstPaint)
    ->Arg(1000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollTopToBottom)
    ->Arg(1000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SelectRow)->Arg(1000)->Arg(1000000)->UseManualTime()->Iterations(20)->Unit(
    benchmark::kMillisecond);

BENCHMARK(SortInWindow)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
