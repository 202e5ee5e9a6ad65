// Reading a WordQuiz file of 100 000 entries, beside the text stream reading the same
// file's lines, the floor under any reader of a line format. The KDE vocabulary
// library is not a dependency; given a timer program in LEXICOR_WORDQUIZ_PEER_TIMER
// (run as `TIMER FILE`, printing the milliseconds its open took as its last number)
// its figure is printed beside ours, and then both again as whole processes, start-up
// and exit included: `lexicor-tool info FILE` against the timer program. The library
// reports one entry more than we do:
// after the last pair it adds an empty entry of its own, while the pair under
// [Vocabulary] names the two languages for both readers.
//
// A summary with the ratios is printed after the benchmarks.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "BenchSupport.h"
#include "PeerTimer.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"

using namespace lexicor;
namespace fs = std::filesystem;

namespace {

const int kEntries = bench::sized(100000);

// ASCII, so both readers see the same characters whatever code page they assume.
const char16_t* const kSyllables1[] = {u"hus", u"bil", u"kat", u"hun", u"bok", u"sko",
                                       u"vag", u"sjo", u"ake", u"app", u"gla", u"fon"};
const char16_t* const kSyllables2[] = {u"house", u"car", u"ta", u"lo", u"ne", u"vi",
                                       u"so",    u"ba",  u"ka", u"do", u"mi", u"re"};

// Made on first use, removed at exit with the files in it.
const fs::path& folder() {
    static const bench::ScratchFolder scratch("lexicor-wordquiz");
    return scratch.path();
}

fs::path bigFile() {
    return folder() / "big.wql";
}

void append(std::string& out, const std::u16string& word) {
    out.append(word.begin(), word.end());
    out += "\r\n";
}

// Written once, laid out as WordQuiz writes it: its sections, then the column titles
// and the word pairs under [Vocabulary].
void writeFile() {
    static const bool written = [] {
        std::string text = "WordQuiz\r\n5.9.0\r\n\r\n[Font Info]\r\nFontFamily1=Arial\r\n"
                           "FontSize1=10\r\n\r\n[Character Info]\r\nCharacters1=\r\n\r\n[Grid "
                           "Info]\r\nColWidth1=250\r\nColWidth2=250\r\n"
                           "RowHeight=21\r\n\r\n[Vocabulary]\r\nSvenska\r\nEngelska\r\n";
        Random random(23);
        for (int i = 0; i < kEntries; ++i) {
            append(text, bench::syllableWord(kSyllables1, random));
            append(text, bench::syllableWord(kSyllables2, random));
        }
        std::ofstream out(bigFile(), std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
    }();
    if (!written) {
        std::abort();
    }
}

template <typename F>
void timed(benchmark::State& state, const std::string& key, F&& f) {
    writeFile();
    // Read once untimed, so that every timed round finds the file in the page cache.
    benchmark::DoNotOptimize(bench::streamAllLines(bigFile()));
    std::vector<double> rounds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f();
        rounds.push_back(bench::millisecondsSince(start));
    }
    // The median, as one round slowed down by the rest of the machine would move a mean.
    bench::figures()[key] = bench::median(rounds);
}

// Medians of the times of whole runs of a program.
struct ProcessMedians {
    double elapsedMs = -1;
    double cpuMs = -1;
};

ProcessMedians medians(const std::vector<bench::ProcessTimes>& runs) {
    std::vector<double> elapsed;
    std::vector<double> cpu;
    for (const bench::ProcessTimes& run : runs) {
        elapsed.push_back(run.elapsedMs);
        cpu.push_back(run.cpuMs);
    }
    return {bench::median(elapsed), bench::median(cpu)};
}

// The peer's median over a few runs of its timer, for the same reason; -1 when it
// did not run. process receives the medians of the timer's whole runs.
double peerMedian(ProcessMedians& process) {
    constexpr int kPeerRuns = 3;
    std::vector<double> runs;
    std::vector<bench::ProcessTimes> processRuns;
    for (int i = 0; i < kPeerRuns; ++i) {
        bench::ProcessTimes times;
        const double ms = bench::peerMilliseconds("LEXICOR_WORDQUIZ_PEER_TIMER", bigFile(),
                                                  folder() / "peer.out", &times);
        if (ms < 0) {
            return -1;
        }
        runs.push_back(ms);
        processRuns.push_back(times);
    }
    process = medians(processRuns);
    return bench::median(runs);
}

// Our tool reading the file as a whole process, as many runs as the load has rounds;
// -1 when it failed.
ProcessMedians toolMedians() {
    constexpr int kRuns = 9;
    std::vector<bench::ProcessTimes> runs;
    for (int i = 0; i < kRuns; ++i) {
        bench::ProcessTimes times;
        if (!bench::runTimed(LEXICOR_TOOL_PATH, {"info", bigFile().string()}, folder() / "tool.out",
                             times)) {
            return {};
        }
        runs.push_back(times);
    }
    return medians(runs);
}

void BM_StreamLines(benchmark::State& state) {
    timed(state, "stream-lines",
          [&] { benchmark::DoNotOptimize(bench::streamAllLines(bigFile())); });
}

// Only the open is timed, as the peer's timer times its open: the lists are freed
// after the runs.
void BM_WordQuizLoad(benchmark::State& state) {
    std::vector<WordList> loaded;
    loaded.reserve(static_cast<std::size_t>(state.max_iterations));
    timed(state, "load", [&] {
        WordList& list = loaded.emplace_back();
        if (loadGlossary(list, bigFile()) != LoadResult::Native || list.count() != kEntries) {
            state.SkipWithError("load failed");
        }
    });
}

BENCHMARK(BM_StreamLines)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_WordQuizLoad)->Unit(benchmark::kMillisecond)->Iterations(9);

// Printed when the program ends, after every benchmark ran.
struct Summary {
    Summary() {
        bench::figures();
        folder();
    }
    ~Summary() {
        if (bench::figure("load") > 0) {
            std::error_code ec;
            const auto size = fs::file_size(bigFile(), ec);
            std::printf("\nSummary for %d entries, WordQuiz file %.1f MB (goal: >= 30x faster "
                        "than the KDE vocabulary library)\n",
                        kEntries, (ec ? 0 : size) / 1e6);
            std::printf("  medians: load %8.1f ms   stream-lines %8.1f ms   ratio %.2f\n",
                        bench::figure("load"), bench::figure("stream-lines"),
                        bench::figure("load") / bench::figure("stream-lines"));
            ProcessMedians peerProcess;
            const double peer = peerMedian(peerProcess);
            if (peer > 0) {
                std::printf("  KDE vocabulary library %8.1f ms   ours %.1f ms   %.1fx faster\n",
                            peer, bench::figure("load"), peer / bench::figure("load"));
            } else {
                std::printf("  (set LEXICOR_WORDQUIZ_PEER_TIMER to time the KDE vocabulary "
                            "library on the same file)\n");
            }
            const ProcessMedians ours = toolMedians();
            if (ours.elapsedMs < 0) {
                std::printf("  whole process: lexicor-tool info failed\n");
            } else if (peer > 0) {
                std::printf("  whole process, medians: lexicor-tool info %.1f ms (CPU %.1f ms)   "
                            "peer's timer %.1f ms (CPU %.1f ms)   %.1fx faster (CPU %.1fx)\n",
                            ours.elapsedMs, ours.cpuMs, peerProcess.elapsedMs, peerProcess.cpuMs,
                            peerProcess.elapsedMs / ours.elapsedMs, peerProcess.cpuMs / ours.cpuMs);
            } else {
                std::printf("  whole process, medians: lexicor-tool info %.1f ms (CPU %.1f ms)\n",
                            ours.elapsedMs, ours.cpuMs);
            }
        }
    }
} g_summary;

} // namespace
