#pragma once

// What several benchmarks share: the median of timed rounds and generated glossaries.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/Random.h"
#include "model/WordList.h"

namespace lexicor::bench {

// With LEXICOR_BENCH_SMALL set (as the test suite runs every benchmark once) the
// sizes shrink a hundredfold, so a run checks that the program works and exits
// cleanly in moments; the figures then mean nothing.
inline bool smallRun() {
    static const bool small = std::getenv("LEXICOR_BENCH_SMALL") != nullptr;
    return small;
}

template <typename Int>
Int sized(Int full) {
    return smallRun() ? std::max<Int>(1, full / 100) : full;
}

inline double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Figures the benchmarks of a program record as they run, for the summary it prints
// at exit.
inline std::map<std::string, double>& figures() {
    static std::map<std::string, double> recorded;
    return recorded;
}

// A recorded figure, or 0 for one whose benchmark did not run (filtered out).
inline double figure(const std::string& name) {
    const auto it = figures().find(name);
    return it == figures().end() ? 0.0 : it->second;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One to three syllables drawn at random.
template <std::size_t N>
std::u16string syllableWord(const char16_t* const (&syllables)[N], Random& random) {
    std::u16string w;
    const std::uint32_t parts = 1 + random.below(3);
    for (std::uint32_t i = 0; i < parts; ++i) {
        w += syllables[random.below(N)];
    }
    return w;
}

// n entries, the i-th added by addEntry(list, random, i) from one seeded generator,
// so every run builds the same glossary; marked saved, as a loaded file is.
template <typename AddEntry>
WordList generateGlossary(int n, std::uint32_t seed, AddEntry addEntry) {
    Random random(seed);
    WordList list;
    list.reserve(n);
    for (int i = 0; i < n; ++i) {
        addEntry(list, random, i);
    }
    list.setSaved(true);
    return list;
}

} // namespace lexicor::bench
