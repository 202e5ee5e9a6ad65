#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>

namespace lexicor {

class WordList;
class WordListHistory;

// Which files an import takes and which of their entries.
struct ImportFilter {
    // Without the filter every readable file is imported whole.
    bool useFilter = false;
    // 0 any languages; 1 at least one language name shared; 2 both, in either order.
    int languageMatch = 0;
    bool ignoreDuplicates = false;
    std::optional<int> minWords;
    std::optional<int> maxWords;
    // Texts the file's header must contain (ignoring case); empty: no condition.
    std::u16string author;
    std::u16string comments;
    std::u16string lang1;
    std::u16string lang2;
};

enum class ImportStatus { imported = 0, ignored = 1, unreadable = 2 };

struct ImportCounts {
    int imported = 0;
    int ignored = 0;
};

// The exact (word 1, word 2, note) triples of a list, kept beside it so that the
// duplicate test of a long import costs one lookup per entry instead of a walk.
class ExactEntrySet {
public:
    // Built on first use from the list it is handed then.
    bool contains(const WordList& list, std::u16string_view word1, std::u16string_view word2,
                  std::u16string_view note);
    void add(std::u16string_view word1, std::u16string_view word2, std::u16string_view note);

private:
    static std::u16string key(std::u16string_view word1, std::u16string_view word2,
                              std::u16string_view note);

    bool m_built = false;
    std::unordered_set<std::u16string> m_keys;
};

// Merges the entries of the glossary file `path` into `list` at insertAt (the end
// when insertAt is negative or past the end), the file's columns turned to match the
// list's languages. The list's header never changes. Counts the entries inserted and
// those skipped as duplicates into counts. Stops between entries when keepRunning
// turns false; what was inserted stays. `known` carries the duplicate set from one
// file of an import to the next; without it the set is built for this call.
ImportStatus importFile(WordList& list, const std::u16string& path, int insertAt,
                        const ImportFilter& filter, ImportCounts& counts,
                        const std::atomic<bool>* keepRunning = nullptr,
                        ExactEntrySet* known = nullptr);
// The same as one undo step: takes a checkpoint first and imports into the new state.
ImportStatus importFile(WordListHistory& history, const std::u16string& path, int insertAt,
                        const ImportFilter& filter, ImportCounts& counts,
                        const std::atomic<bool>* keepRunning = nullptr,
                        ExactEntrySet* known = nullptr);

// The counters of an import of several files.
struct ImportTotals {
    int badFiles = 0;
    int ignoredFiles = 0;
    int importedFiles = 0;
    ImportCounts words;
};

// What the import of several files tells as it goes, on the thread that runs it.
struct ImportProgress {
    // Before file `index` is read, with the totals so far.
    std::function<void(int index, const ImportTotals& before)> fileStarted;
    // After it; counts holds the file's own counters (zero unless it was imported).
    std::function<void(int index, ImportStatus status, const ImportCounts& counts)> fileDone;
};

// Imports the files in order into list, the entries of each after those of the one
// before, starting at insertAt (the end when negative or past the end). Stops before
// the next file, or between entries, when keepRunning turns false.
ImportTotals importFiles(WordList& list, std::span<const std::u16string> files, int insertAt,
                         const ImportFilter& filter, const std::atomic<bool>* keepRunning = nullptr,
                         const ImportProgress& progress = {});

} // namespace lexicor
