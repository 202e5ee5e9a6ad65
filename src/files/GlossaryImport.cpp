#include "files/GlossaryImport.h"

#include "files/AtomicFile.h"
#include "files/GlossaryFile.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

bool sameLanguage(std::u16string_view a, std::u16string_view b) {
    return text::compareNoCase(a, b) == 0;
}

bool languagesMatch(const WordList& list, const WordList& other, int languageMatch) {
    const auto& a = list.header().languageName;
    const auto& b = other.header().languageName;
    switch (languageMatch) {
    case 1:
        return sameLanguage(a[0], b[0]) || sameLanguage(a[0], b[1]) || sameLanguage(a[1], b[0]) ||
               sameLanguage(a[1], b[1]);
    case 2:
        return (sameLanguage(a[0], b[0]) && sameLanguage(a[1], b[1])) ||
               (sameLanguage(a[0], b[1]) && sameLanguage(a[1], b[0]));
    default:
        return true;
    }
}

std::optional<std::u16string> condition(const std::u16string& text) {
    return text.empty() ? std::nullopt : std::optional<std::u16string>(text);
}

bool passesFilter(const WordList& list, const WordList& other, const ImportFilter& filter) {
    return languagesMatch(list, other, filter.languageMatch) &&
           other.headerMatches(filter.minWords, filter.maxWords, condition(filter.author),
                               condition(filter.comments), condition(filter.lang1),
                               condition(filter.lang2));
}

bool stopped(const std::atomic<bool>* keepRunning) {
    return keepRunning && !keepRunning->load(std::memory_order_relaxed);
}

} // namespace

std::u16string ExactEntrySet::key(std::u16string_view word1, std::u16string_view word2,
                                  std::u16string_view note) {
    // U+0000 cannot stand in an entry's text, so the three parts never run together.
    std::u16string k;
    k.reserve(word1.size() + word2.size() + note.size() + 2);
    k.append(word1).append(1, u'\0').append(word2).append(1, u'\0').append(note);
    return k;
}

bool ExactEntrySet::contains(const WordList& list, std::u16string_view word1,
                             std::u16string_view word2, std::u16string_view note) {
    if (!m_built) {
        m_keys.reserve(std::size_t(list.count()) * 2);
        list.forEachEntry([this](int, const WordEntry& e) { add(e.word(0), e.word(1), e.note()); });
        m_built = true;
    }
    return m_keys.count(key(word1, word2, note)) > 0;
}

void ExactEntrySet::add(std::u16string_view word1, std::u16string_view word2,
                        std::u16string_view note) {
    m_keys.insert(key(word1, word2, note));
}

ImportStatus importFile(WordList& list, const std::u16string& path, int insertAt,
                        const ImportFilter& filter, ImportCounts& counts,
                        const std::atomic<bool>* keepRunning, ExactEntrySet* known) {
    WordList other;
    if (loadGlossary(other, toFsPath(path), keepRunning) == LoadResult::Failed) {
        return ImportStatus::unreadable;
    }
    if (filter.useFilter && !passesFilter(list, other, filter)) {
        return ImportStatus::ignored;
    }
    const auto& mine = list.header().languageName;
    const auto& theirs = other.header().languageName;
    const bool swap = sameLanguage(mine[0], theirs[1]) || sameLanguage(mine[1], theirs[0]);

    const int position = insertAt < 0 || insertAt > list.count() ? list.count() : insertAt;
    const bool skipDuplicates = filter.useFilter && filter.ignoreDuplicates;
    ExactEntrySet local;
    ExactEntrySet& set = known ? *known : local;
    // The file's entries go in as they were read (their texts shared, not copied) and
    // as one run, so an import into the middle costs no more than one at the end.
    std::vector<WordEntry> entries = other.entries().all();
    other.clear();
    std::size_t kept = 0;
    for (WordEntry& entry : entries) {
        if (stopped(keepRunning)) {
            break;
        }
        if (swap) {
            entry.swapFields(0, 1, true, false);
        }
        if (skipDuplicates) {
            if (set.contains(list, entry.word(0), entry.word(1), entry.note())) {
                ++counts.ignored;
                continue;
            }
            set.add(entry.word(0), entry.word(1), entry.note());
        }
        if (&entries[kept] != &entry) {
            entries[kept] = std::move(entry);
        }
        ++kept;
        ++counts.imported;
    }
    entries.resize(kept);
    list.insertEntries(position, std::move(entries));
    return ImportStatus::imported;
}

ImportStatus importFile(WordListHistory& history, const std::u16string& path, int insertAt,
                        const ImportFilter& filter, ImportCounts& counts,
                        const std::atomic<bool>* keepRunning, ExactEntrySet* known) {
    history.checkpoint();
    return importFile(history.current(), path, insertAt, filter, counts, keepRunning, known);
}

ImportTotals importFiles(WordList& list, std::span<const std::u16string> files, int insertAt,
                         const ImportFilter& filter, const std::atomic<bool>* keepRunning,
                         const ImportProgress& progress) {
    ImportTotals totals;
    ExactEntrySet known;
    for (std::size_t i = 0; i < files.size() && !stopped(keepRunning); ++i) {
        const int index = static_cast<int>(i);
        if (progress.fileStarted) {
            progress.fileStarted(index, totals);
        }
        ImportCounts counts;
        const ImportStatus status =
            importFile(list, files[i], insertAt, filter, counts, keepRunning, &known);
        switch (status) {
        case ImportStatus::imported:
            ++totals.importedFiles;
            totals.words.imported += counts.imported;
            totals.words.ignored += counts.ignored;
            if (insertAt >= 0) {
                insertAt += counts.imported;
            }
            break;
        case ImportStatus::ignored:
            ++totals.ignoredFiles;
            break;
        case ImportStatus::unreadable:
            ++totals.badFiles;
            break;
        }
        if (progress.fileDone) {
            progress.fileDone(index, status, counts);
        }
    }
    return totals;
}

} // namespace lexicor
