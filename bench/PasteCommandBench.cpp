// The Paste command of the word list on 100 000 clipboard lines into the middle of a
// 100 000-entry glossary: from the command to the list showing the new entries
// selected (reading the system clipboard, the insert, the list refresh and the
// selection), beside the insert of the same records alone. Goal: under 1 s, one undo
// step.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "editor/ClipboardCommands.h"
#include "editor/ViewHost.h"
#include "editor/WordListView.h"
#include "files/ClipboardFormats.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "resources/Resources.h"
#include "settings/AppSettings.h"

using namespace lexicor;
using namespace lexicor::bench;

namespace {

const int kEntries = bench::sized(100000);
const int kLines = bench::sized(100000);

class Host : public ViewHost {
public:
    void updateTitleMark() override {}
    void setStatusText(const QString&) override {}
    void openDocumentProperties(int) override {}
    void showRowContextMenu(const QPoint&) override {}
    bool isSpecialCharactersWindow(const QWidget*) const override { return false; }
};

std::u16string number(int i) {
    return QString::number(i).toStdU16String();
}

WordList makeGlossary() {
    WordList list;
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    list.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i)
        list.addEntry(u"ord " + number(i), u"word " + number(i), i % 7 == 0 ? u"not" : u"",
                      {.flag1 = i % 3 == 0, .flag2 = i % 5 == 0});
    list.setSaved(true);
    return list;
}

// Lines as a text editor gives them, with the separators mixed.
QString makeLines() {
    const char16_t* const separators[] = {u"\t", u";", u" - ", u" = ", u":"};
    std::u16string text;
    for (int i = 0; i < kLines; ++i) {
        const std::u16string sep = separators[i % 5];
        text += u"hus" + number(i) + sep + u"house " + number(i);
        if (i % 4 == 0)
            text += sep + u"anteckning";
        text += u"\n";
    }
    return QString::fromStdU16String(text);
}

void PasteCommand(benchmark::State& state) {
    bench::offscreenApplication();
    const WordList glossary = makeGlossary();
    const QString lines = makeLines();
    const std::vector<ClipboardRecord> records = parsePlainClipboardText(lines.toStdU16String());
    QApplication::clipboard()->setText(lines);

    WordListHistory history;
    AppSettings settings;
    settings.editor.showNotes = true;
    Host host;
    WordListView view(history, settings, builtinResources(), host);
    view.resize(800, 600);
    view.show();
    view.documentLoaded();
    QApplication::processEvents();
    ClipboardCommands commands(view, history, builtinResources());

    std::vector<double> commandTimes;
    std::vector<double> insertTimes;
    int added = 0;
    int undoSteps = 0;
    int selected = 0;
    for (auto _ : state) {
        // The bare insert, on a fresh history.
        {
            WordListHistory bare;
            bare.setUndoSize(10);
            bare.current() = glossary;
            const auto start = std::chrono::steady_clock::now();
            pasteClipboardRecords(bare, records, kEntries / 2);
            insertTimes.push_back(millisecondsSince(start));
        }

        history.setUndoSize(10);
        history.current() = glossary;
        history.dropUndoHistory();
        view.refreshAll();
        view.setInsertionRow(kEntries / 2);
        QApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        commands.pasteEntries();
        QApplication::processEvents();
        const double ms = millisecondsSince(start);
        commandTimes.push_back(ms);
        state.SetIterationTime(ms / 1000.0);

        added = history.current().count() - kEntries;
        undoSteps = history.undoCount();
        selected = view.selectedEntryCount();
        if (added != kLines || selected != kLines)
            state.SkipWithError("paste lost lines");
    }
    state.counters["command_ms"] = median(commandTimes);
    state.counters["insert_only_ms"] = median(insertTimes);
    state.counters["goal_ms"] = 1000;
    state.counters["added"] = added;
    state.counters["selected"] = selected;
    state.counters["undo_steps"] = undoSteps;
}
BENCHMARK(PasteCommand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
