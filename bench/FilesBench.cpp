// Loading and saving a glossary of 1 000 000 entries as "Lexicor 2.3" in UTF-16LE and
// as "Lexicor 2.0" in ANSI, beside baselines over the same file: the text stream
// reading its lines with no further work, and a plain write of its bytes with and
// without fsync (and through the crash-safe replacement). Also the memory a loaded
// list of that size takes.
//
// A summary with the ratios is printed after the benchmarks.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "BenchSupport.h"
#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "files/ReadAhead.h"
#include "model/WordList.h"
#include "text/CodePage.h"

using namespace lexicor;
namespace fs = std::filesystem;

namespace {

const int kEntries = bench::sized(1000000);

const char16_t* const kStems1[] = {u"hus",  u"bil",   u"katt",  u"hund",   u"bok",  u"skola",
                                   u"väg",  u"sjö",   u"åker",  u"äpple",  u"glas", u"fönster",
                                   u"stad", u"land",  u"natt",  u"vatten", u"sol",  u"stjärna",
                                   u"träd", u"kök",   u"säng",  u"dörr",   u"tåg",  u"cykel",
                                   u"häst", u"fågel", u"björn", u"älg",    u"skog", u"berg"};
const char16_t* const kStems2[] = {u"house", u"car",     u"cat",   u"dog",   u"book",   u"school",
                                   u"road",  u"lake",    u"field", u"apple", u"glass",  u"window",
                                   u"town",  u"land",    u"night", u"water", u"sun",    u"star",
                                   u"tree",  u"kitchen", u"bed",   u"door",  u"train",  u"bike",
                                   u"horse", u"bird",    u"bear",  u"moose", u"forest", u"hill"};

std::u16string number(int n) {
    std::u16string s;
    do {
        s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n > 0);
    return s;
}

// Words of ordinary length: a stem, a number, now and then a synonym or a comment.
WordList makeList(bool version23, int entries = kEntries) {
    WordList list;
    list.setHeader(u"Svenska", u"Engelska", u"Bänken", u"Ett stort lexikon", false, false,
                   std::nullopt, std::nullopt);
    list.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        std::u16string w1 = kStems1[i % 30] + number(i / 30);
        std::u16string w2 = kStems2[(i / 7) % 30] + number(i / 30);
        if (i % 5 == 0) {
            w1 += u" * " + std::u16string(kStems1[(i + 3) % 30]);
        }
        if (i % 11 == 0) {
            w2 += u" [subst.]";
        }
        std::u16string note = version23 && i % 4 == 0 ? u"anteckning " + number(i) : u"";
        list.addEntry(w1, w2, note, {.flag1 = i % 3 == 0, .flag2 = version23 && i % 6 == 0});
    }
    if (version23) {
        list.setCustomQuestion(0, u"Vad heter %word på %to?");
    }
    return list;
}

struct Subject {
    const char* name;
    bool version23;
    bool unicode;
};

const Subject kSubjects[] = {{"v23-utf16le", true, true}, {"v20-ansi", false, false}};

const fs::path& folder() {
    static const bench::ScratchFolder scratch("lexicor-bench");
    return scratch.path();
}

fs::path sourceFile(const Subject& s) {
    return folder() / (std::string(s.name) + ".gls");
}

// The files are written once, by the code under test, and reused by every benchmark.
void ensureFiles() {
    static const bool done = [] {
        text::setActiveAnsiCodePage(1252);
        for (const Subject& s : kSubjects) {
            WordList list = makeList(s.version23);
            if (!saveGlossary(list, sourceFile(s), false, s.unicode)) {
                std::abort();
            }
        }
        return true;
    }();
    (void)done;
}

// The subject the benchmark's argument names, with its file written and its name as
// the label.
const Subject& subjectOf(benchmark::State& state) {
    ensureFiles();
    const Subject& s = kSubjects[state.range(0)];
    state.SetLabel(s.name);
    return s;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename F>
void timed(benchmark::State& state, const std::string& key, F&& f) {
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++n;
    }
    bench::figures()[key] = total / n;
}

template <typename F>
double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpuSecondsOf(const std::function<void()>& f) {
    timespec start{}, end{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    f();
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9;
}

// Each round reads the file with the baseline, our own fastest line reader reading
// every line without building entries, and right after that loads it, so a change in
// the machine's load touches both alike; the medians are compared. Only the load
// itself is timed, as the baseline frees no lines either; freeing the list afterwards
// is timed on its own (the command-line tool never frees it). A big file is read on a
// second thread, so each round also loads it on one thread, and the load's CPU time
// (both threads) is taken beside its wall time.
void BM_Load(benchmark::State& state) {
    const Subject& s = subjectOf(state);
    std::vector<double> lines, load, loadCpu, oneThread, freeing;
    const auto loadOnce = [&] {
        auto list = std::make_unique<WordList>();
        const double seconds = secondsOf([&] {
            if (loadGlossary(*list, sourceFile(s)) != LoadResult::Native ||
                list->count() != kEntries) {
                state.SkipWithError("load failed");
            }
        });
        freeing.push_back(secondsOf([&] { list.reset(); }));
        return seconds;
    };
    bool oneThreadFirst = false;
    for (auto _ : state) {
        lines.push_back(
            secondsOf([&] { benchmark::DoNotOptimize(bench::streamAllLines(sourceFile(s))); }));
        // Which load comes first alternates, so that neither always finds the other's
        // freed memory.
        for (const bool one : {oneThreadFirst, !oneThreadFirst}) {
            if (one) {
                setReadAheadSize(std::numeric_limits<std::uint64_t>::max());
                oneThread.push_back(loadOnce());
                setReadAheadSize(kDefaultReadAheadSize);
            } else {
                double wall = 0;
                loadCpu.push_back(cpuSecondsOf([&] { wall = loadOnce(); }) - freeing.back());
                load.push_back(wall);
            }
        }
        oneThreadFirst = !oneThreadFirst;
    }
    const std::string n = s.name;
    bench::figures()["stream-lines " + n] = bench::median(lines);
    bench::figures()["load " + n] = bench::median(load);
    bench::figures()["load-cpu " + n] = bench::median(loadCpu);
    bench::figures()["load-one-thread " + n] = bench::median(oneThread);
    bench::figures()["free " + n] = bench::median(freeing);
    state.counters["load/stream-lines"] = bench::median(load) / bench::median(lines);
}

// Where reading on two threads starts to pay: ANSI files of growing size loaded on one
// thread and on two, in alternating rounds.
void BM_ReadAheadSize(benchmark::State& state) {
    const int entries = bench::sized(static_cast<int>(state.range(0)));
    const fs::path file = folder() / ("read-ahead-" + std::to_string(entries) + ".gls");
    text::setActiveAnsiCodePage(1252);
    WordList source = makeList(false, entries);
    if (!saveGlossary(source, file, false, false)) {
        state.SkipWithError("save failed");
        return;
    }
    std::vector<double> one, two;
    for (auto _ : state) {
        for (const bool ahead : {false, true}) {
            setReadAheadSize(ahead ? 0 : std::numeric_limits<std::uint64_t>::max());
            WordList list;
            (ahead ? two : one).push_back(secondsOf([&] { loadGlossary(list, file); }));
        }
    }
    setReadAheadSize(kDefaultReadAheadSize);
    // Zero-padded, so that the summary lists the sizes in order.
    char key[24];
    std::snprintf(key, sizeof key, "%012ju", static_cast<std::uintmax_t>(fs::file_size(file)));
    bench::figures()[std::string("read-ahead-one ") + key] = bench::median(one);
    bench::figures()[std::string("read-ahead-two ") + key] = bench::median(two);
    state.counters["two/one"] = bench::median(two) / bench::median(one);
}

// The floor under any save: one walk over the loaded entries reading every text.
void BM_EntryWalk(benchmark::State& state) {
    const Subject& s = subjectOf(state);
    WordList list;
    loadGlossary(list, sourceFile(s));
    timed(state, std::string("walk ") + s.name, [&] {
        std::size_t sum = 0;
        list.forEachEntry([&](int, const WordEntry& e) {
            for (int field = 0; field < 3; ++field) {
                for (char16_t c : e.text(field)) {
                    sum += c;
                }
            }
        });
        benchmark::DoNotOptimize(sum);
    });
}

// Writes the bytes to a new file in place of the old one, as a save replaces its
// target: the old file's blocks are freed and new ones taken.
bool plainWrite(const std::string& bytes, const fs::path& out, bool sync) {
    ::unlink(out.c_str());
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    const bool ok = fd >= 0 &&
                    ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                    (!sync || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
}

// Each round writes the same bytes to the same file system four ways, one right after
// the other, so a change in the machine's load touches all four alike: a plain write,
// a plain write with fsync, the crash-safe replacement of the bytes, and the save of
// the loaded list that produced them. Each replaces a file that holds the same bytes
// on the disk, as a save of a loaded list does (freeing the old blocks is part of a
// save: on a file system mounted with discard it is no small part). The medians of
// the rounds go to the summary.
void BM_Save(benchmark::State& state) {
    const Subject& s = subjectOf(state);
    WordList list;
    loadGlossary(list, sourceFile(s));
    const std::string bytes = readAll(sourceFile(s));
    const fs::path plain = folder() / "plain.out";
    const fs::path atomic = folder() / "atomic.out";
    const fs::path out = folder() / "save.out";
    const auto failUnless = [&](bool ok, const char* what) {
        if (!ok) {
            state.SkipWithError(what);
        }
    };
    failUnless(writeFileAtomically(atomic, bytes) && saveGlossary(list, out, false, s.unicode),
               "save failed");
    std::vector<double> write, writeSync, replace, save;
    for (auto _ : state) {
        for (auto [times, sync] : {std::pair{&write, false}, std::pair{&writeSync, true}}) {
            state.PauseTiming();
            failUnless(plainWrite(bytes, plain, true), "write failed");
            state.ResumeTiming();
            times->push_back(
                secondsOf([&] { failUnless(plainWrite(bytes, plain, sync), "write failed"); }));
        }
        replace.push_back(secondsOf(
            [&] { failUnless(writeFileAtomically(atomic, bytes), "crash-safe write failed"); }));
        save.push_back(secondsOf(
            [&] { failUnless(saveGlossary(list, out, false, s.unicode), "save failed"); }));
    }
    if (readAll(out) != bytes) {
        state.SkipWithError("saved file differs from its source");
    }
    const std::string n = s.name;
    bench::figures()["write " + n] = bench::median(write);
    bench::figures()["write+fsync " + n] = bench::median(writeSync);
    bench::figures()["replace " + n] = bench::median(replace);
    bench::figures()["save " + n] = bench::median(save);
    state.counters["save/write+fsync"] = bench::median(save) / bench::median(writeSync);
    state.counters["save/write"] = bench::median(save) / bench::median(write);
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

long residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

double g_listHeapMB = 0;
double g_listRssMB = 0;

void BM_LoadedListMemory(benchmark::State& state) {
    ensureFiles();
    const Subject& s = kSubjects[state.range(0)];
    for (auto _ : state) {
        ::malloc_trim(0);
        const std::size_t heapBefore = ::mallinfo2().uordblks;
        const long rssBefore = residentBytes();
        {
            WordList list;
            loadGlossary(list, sourceFile(s));
            g_listHeapMB = megabytes(::mallinfo2().uordblks - heapBefore);
            g_listRssMB = megabytes(static_cast<std::size_t>(residentBytes() - rssBefore));
        }
        state.counters["heap_MB"] = g_listHeapMB;
        state.counters["rss_growth_MB"] = g_listRssMB;
        bench::figures()[std::string("memory-heap ") + s.name] = g_listHeapMB;
        bench::figures()[std::string("memory-rss ") + s.name] = g_listRssMB;
    }
}

BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_ReadAheadSize)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Arg(128000)
    ->Arg(512000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(31);
BENCHMARK(BM_EntryWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_LoadedListMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Printed when the program ends, after every benchmark ran.
struct Summary {
    // Both are then destroyed after this object.
    Summary() {
        bench::figures();
        folder();
    }
    ~Summary() {
        std::printf("\nSummary for %d entries (goals: load <= 1.5x stream-lines, save <= 1.5x "
                    "write+fsync and <= 3x plain write, loaded list < 150 MB)\n",
                    kEntries);
        for (const Subject& s : kSubjects) {
            const std::string n = s.name;
            if (bench::figure("load " + n) == 0 && bench::figure("save " + n) == 0) {
                continue;
            }
            std::error_code ec;
            const auto size = fs::file_size(sourceFile(s), ec);
            std::printf("  %-12s file %7.1f MB\n", s.name, megabytes(ec ? 0 : size));
            if (bench::figure("load " + n) > 0) {
                std::printf("    load %8.1f ms   stream-lines %8.1f ms   ratio %.2f   "
                            "(medians; freeing the list afterwards %.1f ms)\n",
                            1000 * bench::figure("load " + n),
                            1000 * bench::figure("stream-lines " + n),
                            bench::figure("load " + n) / bench::figure("stream-lines " + n),
                            1000 * bench::figure("free " + n));
                std::printf("    load on one thread %8.1f ms   ratio %.2f   CPU time of the load "
                            "%.1f ms   ratio %.2f to stream-lines\n",
                            1000 * bench::figure("load-one-thread " + n),
                            bench::figure("load-one-thread " + n) /
                                bench::figure("stream-lines " + n),
                            1000 * bench::figure("load-cpu " + n),
                            bench::figure("load-cpu " + n) / bench::figure("stream-lines " + n));
            }
            // A run of some of the benchmarks (--benchmark_filter) prints what it has.
            if (bench::figure("save " + n) > 0) {
                std::printf("    save %8.1f ms   write+fsync %7.1f ms   ratio %.2f   "
                            "plain write %.1f ms   ratio %.2f   (medians)\n",
                            1000 * bench::figure("save " + n),
                            1000 * bench::figure("write+fsync " + n),
                            bench::figure("save " + n) / bench::figure("write+fsync " + n),
                            1000 * bench::figure("write " + n),
                            bench::figure("save " + n) / bench::figure("write " + n));
                std::printf("    (the same bytes through the crash-safe replacement: %.1f ms)\n",
                            1000 * bench::figure("replace " + n));
            }
            std::printf("    (one walk over the loaded entries reading every text: %.1f ms)\n",
                        1000 * bench::figure("walk " + n));
            std::printf("    loaded list: heap %.1f MB, resident growth %.1f MB\n",
                        bench::figure("memory-heap " + n), bench::figure("memory-rss " + n));
        }
        for (const auto& [name, seconds] : bench::figures()) {
            if (name.starts_with("read-ahead-one ")) {
                const std::string size = name.substr(name.find(' ') + 1);
                const double two = bench::figure("read-ahead-two " + size);
                std::printf("  ANSI file of %7.1f KB: one thread %7.3f ms, two threads %7.3f ms, "
                            "ratio %.2f (medians)\n",
                            std::stod(size) / 1024, 1000 * seconds, 1000 * two, two / seconds);
            }
        }
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("  peak resident size of the whole run: %.1f MB\n", usage.ru_maxrss / 1024.0);
    }
} g_summary;

} // namespace
