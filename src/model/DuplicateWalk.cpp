#include "model/WordList.h"

namespace lexicor {

bool WordList::findNextDuplicatePair(int* outLang, int* outFirst, int* outSecond, int startLang,
                                     int startIndex) const {
    const int n = count();
    if (n == 0) {
        return false;
    }
    int lang = startLang == 0 || startLang == 1 ? startLang : 0;
    int index = startIndex >= 0 && startIndex <= n ? startIndex : 0;
    // Every (language, position) pair is tested once, the start pair last. A start at
    // position count() is no pair of its own, so the step count, not a return to the
    // start, ends the walk.
    for (int step = 0; step < 2 * n; ++step) {
        if (++index >= n) {
            index = 0;
            lang = 1 - lang;
        }
        const WordEntry& e = entry(index);
        for (const std::u16string& alternative : e.alternatives(lang)) {
            for (int j = index + 1; j < n; ++j) {
                const WordEntry& later = entry(j);
                if (e.notesEqual(later) && later.containsWord(alternative, lang, false)) {
                    if (outLang) {
                        *outLang = lang;
                    }
                    if (outFirst) {
                        *outFirst = index;
                    }
                    if (outSecond) {
                        *outSecond = j;
                    }
                    return true;
                }
            }
        }
    }
    return false;
}

int WordList::mergeAllDuplicates() {
    int merges = 0;
    int lang = 0;
    int index = 0;
    int first = 0;
    int second = 0;
    while (findNextDuplicatePair(&lang, &first, &second, lang, index)) {
        const int others[1] = {second};
        mergeEntries(first, others);
        index = first;
        ++merges;
    }
    return merges;
}

} // namespace lexicor
