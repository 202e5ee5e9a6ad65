#pragma once

// The duplicate walk written the plain way, entry against every later entry, word by
// word: the yardstick for the indexed walk in the model. Quadratic, so only for tests
// and for the baseline figure of the benchmark.

#include <span>

#include "model/WordList.h"

namespace lexicor::test {

inline bool referenceNextDuplicatePair(const WordList& list, int* outLang, int* outFirst,
                                       int* outSecond, int startLang, int startIndex) {
    const int n = list.count();
    if (n == 0) {
        return false;
    }
    int lang = startLang == 0 || startLang == 1 ? startLang : 0;
    int i = startIndex >= 0 && startIndex <= n ? startIndex : 0;
    const int startL = lang;
    const int startI = i;
    while (true) {
        if (++i >= n) {
            i = 0;
            lang = 1 - lang;
        }
        const WordEntry& e = list.entry(i);
        for (int k = 0; k <= e.lastAlternativeIndex(lang); ++k) {
            const std::u16string a = e.alternative(lang, k, false);
            for (int j = i + 1; j < n; ++j) {
                const WordEntry& later = list.entry(j);
                if (e.notesEqual(later) && later.containsWord(a, lang, false)) {
                    *outLang = lang;
                    *outFirst = i;
                    *outSecond = j;
                    return true;
                }
            }
        }
        // A start at count() names no pair; its walk ends after the last position of
        // its language, once every pair has been tested.
        if ((lang == startL && i == startI) || (startI == n && lang == startL && i == n - 1)) {
            return false;
        }
    }
}

inline int referenceMergeAllDuplicates(WordList& list) {
    int merges = 0;
    int lang = 0;
    int index = 0;
    int first = 0;
    int second = 0;
    while (referenceNextDuplicatePair(list, &lang, &first, &second, lang, index)) {
        const int others[1] = {second};
        list.mergeEntries(first, std::span<const int>(others));
        index = first;
        ++merges;
    }
    return merges;
}

} // namespace lexicor::test
