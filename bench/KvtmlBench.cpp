// Reading a KVTML file of 100 000 entries, beside baselines over the same words: the
// XML parser alone reading the file with no further work, and the same list loaded
// from a glossary file. The KDE vocabulary library is not a dependency; given a timer
// program in LEXICOR_KVTML_PEER_TIMER (run as `TIMER FILE`, printing the milliseconds
// its open took as its last number) its figure is printed beside ours.
//
// A summary with the ratios is printed after the benchmarks.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>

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

const char16_t* const kSyllables1[] = {u"hus", u"bil", u"kat", u"hun", u"bok", u"sko",
                                       u"väg", u"sjö", u"åke", u"äpp", u"gla", u"fön"};
const char16_t* const kSyllables2[] = {u"со",    u"ба",  u"ка", u"до", u"ми", u"ре",
                                       u"house", u"car", u"ta", u"lo", u"ne", u"vi"};

// Made on first use, removed at exit with the files in it.
const fs::path& folder() {
    static const bench::ScratchFolder scratch("lexicor-kvtml");
    return scratch.path();
}

// Written once: the same glossary as KVTML and as a glossary file. Words have now and
// then a synonym, a comment or a note, and some entries a flag.
void writeFiles() {
    static const bool written = [] {
        WordList list = bench::generateGlossary(kEntries, 19, [](WordList& l, Random& r, int i) {
            std::u16string a = bench::syllableWord(kSyllables1, r);
            std::u16string b = bench::syllableWord(kSyllables2, r);
            if (i % 7 == 0) {
                a += u" * " + bench::syllableWord(kSyllables1, r);
            }
            if (i % 11 == 0) {
                b += u" [" + bench::syllableWord(kSyllables2, r) + u"]";
            }
            l.addEntry(a, b, i % 5 == 0 ? bench::syllableWord(kSyllables1, r) : u"",
                       {.flag1 = i % 3 == 0, .flag2 = i % 4 == 0});
        });
        list.setHeader(u"Svenska", u"Русский", u"Bänken", u"Ett stort lexikon", false, false,
                       std::nullopt, std::nullopt);
        return saveGlossary(list, folder() / "big.kvtml", false, false) &&
               saveGlossary(list, folder() / "big.gls", false, true);
    }();
    if (!written) {
        std::abort();
    }
}

template <typename F>
void timed(benchmark::State& state, const std::string& key, F&& f) {
    writeFiles();
    double total = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        f();
        total += bench::millisecondsSince(start);
        ++n;
    }
    bench::figures()[key] = total / n;
}

std::string readAll(const fs::path& p) {
    std::error_code ec;
    std::string bytes(static_cast<std::size_t>(fs::file_size(p, ec)), '\0');
    std::ifstream(p, std::ios::binary)
        .read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void BM_KvtmlLoad(benchmark::State& state) {
    timed(state, "load kvtml", [&] {
        WordList list;
        if (loadGlossary(list, folder() / "big.kvtml") != LoadResult::Kvtml ||
            list.count() != kEntries) {
            state.SkipWithError("load failed");
        }
    });
}

// The floor under the KVTML load: reading the file and parsing it, nothing more.
void BM_XmlParseBaseline(benchmark::State& state) {
    timed(state, "parse", [&] {
        std::string bytes = readAll(folder() / "big.kvtml");
        pugi::xml_document doc;
        if (!doc.load_buffer_inplace(bytes.data(), bytes.size())) {
            state.SkipWithError("parse failed");
        }
    });
}

void BM_GlossaryLoadBaseline(benchmark::State& state) {
    timed(state, "load gls", [&] {
        WordList list;
        if (loadGlossary(list, folder() / "big.gls") != LoadResult::Native) {
            state.SkipWithError("load failed");
        }
    });
}

BENCHMARK(BM_XmlParseBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KvtmlLoad)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GlossaryLoadBaseline)->Unit(benchmark::kMillisecond)->Iterations(5);

// Printed when the program ends, after every benchmark ran.
struct Summary {
    Summary() {
        bench::figures();
        folder();
    }
    ~Summary() {
        if (bench::figure("load kvtml") > 0) {
            std::error_code ec;
            const auto size = fs::file_size(folder() / "big.kvtml", ec);
            std::printf("\nSummary for %d entries, KVTML file %.1f MB (goal: >= 10x faster than "
                        "the KDE vocabulary library)\n",
                        kEntries, (ec ? 0 : size) / 1e6);
            std::printf("  load kvtml %8.1f ms   xml parse alone %8.1f ms   ratio %.2f\n",
                        bench::figure("load kvtml"), bench::figure("parse"),
                        bench::figure("load kvtml") / bench::figure("parse"));
            std::printf("  (the same list from a glossary file: %.1f ms)\n",
                        bench::figure("load gls"));
            const double peer = bench::peerMilliseconds(
                "LEXICOR_KVTML_PEER_TIMER", folder() / "big.kvtml", folder() / "peer.out");
            if (peer > 0) {
                std::printf("  KDE vocabulary library %8.1f ms   ours %.1f ms   %.1fx faster\n",
                            peer, bench::figure("load kvtml"), peer / bench::figure("load kvtml"));
            } else {
                std::printf("  (set LEXICOR_KVTML_PEER_TIMER to time the KDE vocabulary "
                            "library on the same file)\n");
            }
        }
    }
} g_summary;

} // namespace
