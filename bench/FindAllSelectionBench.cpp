// "Find all" selecting 800 000 of 2 000 000 entries in 480 000 separate runs, as
// the view does it: the selection, the repaint, and the same selection made again
// (a second click). The longest of them is the window's stall (goal: under 200 ms),
// beside selecting one row on the same glossary. Then what the user does next in that
// selection: a Ctrl+click that takes one row out of it, and a click that leaves one.
// The whole click of "Sök alla" (search, selection and repaint) is timed through the
// find window for "hund", which those 800 000 entries hold, and for "katt", which the
// others hold; the search alone beside a plain substring scan of the same texts.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "editor/FindWindow.h"
#include "editor/WordListView.h"
#include "editor/WordTable.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

using namespace lexicor;

namespace {

// Of every 25 entries 10 hold "hund", in 6 runs ({0, 1}, {3}, {5, 6}, {10, 11},
// {15, 16}, {20}), which makes 480 000 runs of 800 000 entries at full size.
constexpr int kPicked[] = {0, 1, 3, 5, 6, 10, 11, 15, 16, 20};

bool picked(int entry) {
    return std::find(std::begin(kPicked), std::end(kPicked), entry % 25) != std::end(kPicked);
}

struct Scene {
    explicit Scene(int entries) {
        bench::offscreenApplication();
        settings.editor.showNotes = false;
        WordList list;
        list.reserve(entries);
        for (int i = 0; i < entries; ++i)
            list.addEntry(picked(i) ? u"hund" : u"katt", u"word", u"");
        list.setSaved(true);
        view = std::make_unique<WordListView>(history, settings, builtinResources(), host);
        view->resize(800, 600);
        view->show();
        history.current() = std::move(list);
        view->documentLoaded();
        find = std::make_unique<FindWindow>(*view, history, settings, builtinResources());
        QApplication::processEvents();
    }

    WordListHistory history;
    AppSettings settings;
    test::NullViewHost host;
    std::unique_ptr<WordListView> view;
    std::unique_ptr<FindWindow> find;
};

// What find all hands the view for "hund".
std::vector<int> matches(int entries) {
    std::vector<int> found;
    for (int entry = 0; entry < entries; ++entry) {
        if (picked(entry))
            found.push_back(entry);
    }
    return found;
}

// The floor under any search: a case-sensitive substring scan of the same texts.
int plainScan(const WordList& list, std::u16string_view pattern) {
    int found = 0;
    list.forEachEntry([&](int, const WordEntry& e) {
        for (int field = 0; field < 3; ++field) {
            if (e.text(field).find(pattern) != std::u16string_view::npos) {
                ++found;
                return;
            }
        }
    });
    return found;
}

// A click with the left button on the middle of a row in view.
void click(WordTable& table, int row, Qt::KeyboardModifiers modifiers) {
    const QPoint pos = table.visualRect(table.model()->index(row, 1)).center();
    const QPoint global = table.viewport()->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                      modifiers);
    QApplication::sendEvent(table.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        modifiers);
    QApplication::sendEvent(table.viewport(), &release);
}

double timedMs(const std::function<void()>& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

void FindAllSelection(benchmark::State& state) {
    const int entries = bench::sized(2000000);
    auto scene = std::make_unique<Scene>(entries);
    const std::vector<int> found = matches(entries);
    // The second click finds other entries: the old selection is not the new one.
    std::vector<int> shifted = found;
    for (int& entry : shifted)
        entry = std::min(entry + 2, entries - 1);
    WordTable& table = scene->view->list();
    std::vector<double> search, scan, findHund, findKatt, first, second, oneRow, ctrlClick,
        plainClick;
    bool allSelected = true;
    bool clicksSelected = true;
    for (auto _ : state) {
        const WordList& list = scene->history.current();
        search.push_back(timedMs([&] {
            const auto runs = list.findAllRuns(u"hund", -1, {.ignoreCase = true});
            benchmark::DoNotOptimize(runs.data());
        }));
        scan.push_back(timedMs([&] { benchmark::DoNotOptimize(plainScan(list, u"hund")); }));

        // The whole click: from one selected row to every match selected and painted.
        scene->view->selectRow(entries / 2, true);
        QApplication::processEvents();
        scene->settings.find.findText = u"hund";
        findHund.push_back(timedMs([&] { scene->find->findAllMatches(); }));
        allSelected = allSelected && table.selectedRowCount() == static_cast<int>(found.size());
        scene->settings.find.findText = u"katt";
        findKatt.push_back(timedMs([&] { scene->find->findAllMatches(); }));
        allSelected =
            allSelected && table.selectedRowCount() == entries - static_cast<int>(found.size());

        oneRow.push_back(timedMs([&] { scene->view->selectRow(entries / 2, true); }));
        first.push_back(timedMs([&] { scene->view->selectEntries(shifted); }));
        second.push_back(timedMs([&] { scene->view->selectEntries(found); }));
        allSelected = allSelected && table.selectedRowCount() == static_cast<int>(found.size());
        const int row = scene->view->entryToRow(found.front());
        table.ensureRowVisible(row);
        ctrlClick.push_back(timedMs([&] { click(table, row, Qt::ControlModifier); }));
        clicksSelected = clicksSelected && !table.isRowSelected(row) &&
                         table.selectedRowCount() == static_cast<int>(found.size()) - 1;
        plainClick.push_back(timedMs([&] { click(table, row, {}); }));
        clicksSelected = clicksSelected && table.selectedRowCount() == 1;
        state.SetIterationTime(std::max({findHund.back(), findKatt.back(), first.back(),
                                         second.back(), ctrlClick.back(), plainClick.back()}) /
                               1000.0);
    }
    if (!allSelected)
        state.SkipWithError("not every match was selected");
    if (!clicksSelected)
        state.SkipWithError("the clicks did not change the selection as a user expects");
    state.counters["matches"] = static_cast<double>(found.size());
    state.counters["goal_ms"] = 200;
    state.counters["find_all_ms"] = bench::median(findHund);
    state.counters["find_all_other_ms"] = bench::median(findKatt);
    state.counters["search_ms"] = bench::median(search);
    state.counters["scan_ms"] = bench::median(scan);
    state.counters["first_ms"] = bench::median(first);
    state.counters["second_ms"] = bench::median(second);
    state.counters["one_row_ms"] = bench::median(oneRow);
    state.counters["ctrl_click_ms"] = bench::median(ctrlClick);
    state.counters["click_ms"] = bench::median(plainClick);
    scene.reset();
}

} // namespace

BENCHMARK(FindAllSelection)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
