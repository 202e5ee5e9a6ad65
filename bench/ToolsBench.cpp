// The three tools on large inputs, each beside its baseline:
// - the import window taking 200 files of 5 000 entries into an open glossary, beside
//   loading the same files one after another, with the longest time the window's
//   event loop was held while the import ran;
// - the file search over 20 000 files nested 6 deep with a folder link loop, beside
//   `find` and reading the headers of the glossaries it lists;
// - the HTML and text tables of 100 000 entries, against their goal of one second
//   and beside the time to write their characters.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "BenchSupport.h"
#include "QtBenchSupport.h"
#include "export/TableBuilder.h"
#include "files/GlossaryFile.h"
#include "files/GlossaryImport.h"
#include "files/GlossarySearch.h"
#include "model/WordListHistory.h"
#include "platform/QtText.h"
#include "platform/Sound.h"
#include "quiz/QuizText.h"
#include "settings/AppSettings.h"
#include "text/Utf.h"
#include "tools/ImportDialog.h"

using namespace lexicor;
using namespace lexicor::bench;
namespace fs = std::filesystem;

namespace {

const int kImportFiles = smallRun() ? 2 : 200;
const int kEntriesPerFile = sized(5000);
const int kTreeFiles = sized(20000);
const int kTreeDepth = 6;
const int kTableEntries = sized(100000);

const char16_t* const kSyllables[] = {u"hus", u"bil", u"kat", u"ö",   u"åk",  u"äpp",
                                      u"fön", u"ter", u"gla", u"kor", u"spe", u"sta"};

WordList makeGlossary(int n, std::uint32_t seed) {
    WordList list = generateGlossary(n, seed, [](WordList& l, Random& random, int) {
        l.addEntry(syllableWord(kSyllables, random), syllableWord(kSyllables, random),
                   random.below(8) == 0 ? syllableWord(kSyllables, random) : u"",
                   {.flag1 = random.below(5) == 0, .flag2 = random.below(7) == 0});
    });
    list.setLanguageName(0, u"Svenska");
    list.setLanguageName(1, u"Engelska");
    list.setAuthor(u"Anna Ek");
    return list;
}

// A private folder for the generated files, removed at exit.
bench::ScratchFolder& scratch() {
    static bench::ScratchFolder folder("lexicor-bench");
    return folder;
}

std::vector<std::u16string> importFileSet() {
    static const std::vector<std::u16string> files = [] {
        std::vector<std::u16string> made;
        const fs::path folder = scratch().path() / "import";
        fs::create_directories(folder);
        for (int i = 0; i < kImportFiles; ++i) {
            WordList list = makeGlossary(kEntriesPerFile, 100 + i);
            const fs::path path = folder / ("list" + std::to_string(1000 + i) + ".gls");
            saveGlossary(list, path, false, false);
            made.push_back(text::fromUtf8(path.string()));
        }
        return made;
    }();
    return files;
}

void ImportManyFiles(benchmark::State& state) {
    const std::vector<std::u16string> files = importFileSet();
    const WordList open = makeGlossary(sized(5000), 7);
    RecordingSoundPlayer quiet;
    ScopedOverride<SoundPlayer> noBeep(quiet);
    AppSettings settings;
    settings.setDefaults();
    QStringList paths;
    for (const std::u16string& f : files) {
        paths.append(toQString(f));
    }
    std::vector<double> importTimes, loadTimes, coreTimes, heldTimes;
    int imported = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        long long loaded = 0;
        for (const std::u16string& f : files) {
            WordList list;
            loadGlossary(list, fs::path(text::toUtf8(f)));
            loaded += list.count();
        }
        loadTimes.push_back(millisecondsSince(start));
        benchmark::DoNotOptimize(loaded);

        // The same import without the window, to tell its share from the core's.
        start = std::chrono::steady_clock::now();
        {
            WordList target = open;
            benchmark::DoNotOptimize(importFiles(target, files, -1, {}).words.imported);
        }
        coreTimes.push_back(millisecondsSince(start));

        WordListHistory history;
        history.setUndoSize(10);
        history.current() = open;
        ImportDialog dialog(history, settings, history.current().count(), QString());
        dialog.addFiles(paths);
        dialog.show();
        QEventLoop loop;
        QObject::connect(&dialog, &ImportDialog::importFinished, &loop, &QEventLoop::quit);
        // A timer that should fire every millisecond: the longest gap between two of
        // its ticks is the longest time the event loop was kept from the window.
        QTimer tick;
        QElapsedTimer sinceTick;
        double held = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            held = std::max(held, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        tick.start(1);
        start = std::chrono::steady_clock::now();
        sinceTick.start();
        dialog.startImport();
        loop.exec();
        importTimes.push_back(millisecondsSince(start));
        heldTimes.push_back(held);
        imported = dialog.importedWords();
        state.SetIterationTime(importTimes.back() / 1000.0);
        if (imported != kImportFiles * kEntriesPerFile || history.undoCount() != 1) {
            state.SkipWithError("the import lost entries or undo steps");
        }
    }
    const double importMs = median(importTimes);
    const double loadMs = median(loadTimes);
    state.counters["import_ms"] = importMs;
    state.counters["load_only_ms"] = loadMs;
    state.counters["core_import_ms"] = median(coreTimes);
    state.counters["ratio"] = loadMs > 0 ? importMs / loadMs : 0;
    state.counters["goal_ratio"] = 1.5;
    state.counters["held_max_ms"] = *std::max_element(heldTimes.begin(), heldTimes.end());
    state.counters["goal_held_ms"] = 50;
    state.counters["entries"] = imported;
}
BENCHMARK(ImportManyFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// 20 000 files in a tree 6 deep, one in ten a glossary, and a link from the deepest
// folder back to the top.
fs::path searchTree() {
    static const fs::path root = [] {
        const fs::path top = scratch().path() / "tree";
        const WordList glossary = makeGlossary(20, 3);
        Random random(5);
        std::vector<fs::path> folders{top};
        for (int depth = 1; depth <= kTreeDepth; ++depth) {
            const std::size_t existing = folders.size();
            for (std::size_t i = 0; i < existing && folders.size() < 400; ++i) {
                for (int k = 0; k < 2; ++k) {
                    folders.push_back(folders[i] / ("d" + std::to_string(depth) + "_" +
                                                    std::to_string(folders.size())));
                }
            }
        }
        for (const fs::path& f : folders) {
            fs::create_directories(f);
        }
        for (int i = 0; i < kTreeFiles; ++i) {
            const fs::path& folder = folders[random.below(std::uint32_t(folders.size()))];
            if (i % 10 == 0) {
                WordList copy = glossary;
                saveGlossary(copy, folder / ("g" + std::to_string(i) + ".gls"), false, false);
            } else {
                std::ofstream(folder / ("f" + std::to_string(i) + ".txt")) << "x\n";
            }
        }
        fs::create_directory_symlink(top, folders.back() / "loop");
        return top;
    }();
    return root;
}

// find's list of the glossaries, then the header lines of each.
int findAndReadHeaders(const fs::path& root) {
    const std::string command = "find '" + root.string() + "' -name '*.gls'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return -1;
    }
    std::vector<std::string> paths;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string p(line);
        if (!p.empty() && p.back() == '\n') {
            p.pop_back();
        }
        paths.push_back(std::move(p));
    }
    ::pclose(pipe);
    int read = 0;
    for (const std::string& p : paths) {
        std::ifstream in(p, std::ios::binary);
        std::string header;
        for (int i = 0; i < 6 && std::getline(in, header); ++i) {
        }
        read += in ? 1 : 0;
    }
    return read;
}

void SearchTree(benchmark::State& state) {
    const fs::path root = searchTree();
    std::vector<double> searchTimes, findTimes;
    int found = 0;
    int headers = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        headers = findAndReadHeaders(root);
        findTimes.push_back(millisecondsSince(start));

        GlossarySearchQuery query;
        query.folder = root;
        found = 0;
        GlossarySearchEvents events;
        events.found = [&found](const FoundGlossary&) { ++found; };
        start = std::chrono::steady_clock::now();
        searchGlossaries(query, events);
        searchTimes.push_back(millisecondsSince(start));
        state.SetIterationTime(searchTimes.back() / 1000.0);
        if (found != headers) {
            state.SkipWithError("the search and find disagree");
        }
    }
    const double searchMs = median(searchTimes);
    const double findMs = median(findTimes);
    state.counters["search_ms"] = searchMs;
    state.counters["find_headers_ms"] = findMs;
    state.counters["ratio"] = findMs > 0 ? searchMs / findMs : 0;
    state.counters["goal_ratio"] = 2;
    state.counters["found"] = found;
}
BENCHMARK(SearchTree)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The table in either format, beside writing its characters into a fresh string,
// which is what the table costs at least.
void runTable(benchmark::State& state, bool html) {
    const WordList list = makeGlossary(kTableEntries, 9);
    AppSettings settings;
    settings.setDefaults();
    settings.table.htmlFormat = html;
    std::vector<double> times;
    std::vector<double> copyTimes;
    std::size_t length = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const TableBuilder builder(list, settings.table, std::nullopt, decimalText, u"2026-12-18");
        const auto output = builder.build();
        times.push_back(millisecondsSince(start));
        state.SetIterationTime(times.back() / 1000.0);
        length = output ? output->size() : 0;
        const auto copyStart = std::chrono::steady_clock::now();
        std::u16string copy;
        copy.append(output ? *output : std::u16string());
        benchmark::DoNotOptimize(copy.data());
        copyTimes.push_back(millisecondsSince(copyStart));
    }
    state.counters[html ? "html_ms" : "text_ms"] = median(times);
    state.counters["bytes_written_ms"] = median(copyTimes);
    state.counters["goal_ms"] = 1000;
    state.counters["chars"] = static_cast<double>(length);
}

void TableHtml(benchmark::State& state) {
    runTable(state, true);
}

void TableText(benchmark::State& state) {
    runTable(state, false);
}

BENCHMARK(TableHtml)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(TableText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
