#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/EntryStore.h"
#include "model/WordEntry.h"

namespace lexicor {

// How setFlags changes the flags: Clear, Set and Toggle act on the flag of one
// language, Cycle steps both flags of each entry on.
enum class FlagMode { Clear, Set, Cycle, Toggle };

// Which entries a search takes, by the flag of one language.
enum class FlagFilter { Any, Clear, Set };

struct SearchOptions {
    bool ignoreCase = false;
    // "?" and "*" stand for one and for any number of characters.
    bool wildcards = false;
    bool wholeWord = false;
    FlagFilter flag1 = FlagFilter::Any;
    FlagFilter flag2 = FlagFilter::Any;
};

// How sort orders entries with the key: flagged entries of the key's language first
// (groupFlagged), and shorter texts before longer ones (byLength).
struct SortOptions {
    bool ascending = true;
    bool groupFlagged = false;
    bool byLength = false;
};

struct AddEntryOptions {
    bool flag1 = false;
    bool flag2 = false;
    // A duplicate found is returned, and the new entry is then not sorted in.
    bool checkDuplicate = false;
    // The position of the new entry; out of range appends.
    int insertAt = -1;
    // Sorts the list by word 1 once the entry is in.
    std::optional<SortOptions> keepSorted = std::nullopt;
    // Leaves the entry out when both its words are empty once stored (a word of
    // nothing but spaces, separators or empty comments); outIndex then receives -1.
    bool skipEmpty = false;
};

// The descriptive part of a glossary. clang-tidy sees the loop index that the
// compiler's implicit copy of the arrays uses, a reserved name that is not ours.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
struct GlossaryHeader {
    std::u16string languageName[2];
    std::u16string author;
    std::u16string comments;
    bool customQuestionEnabled[2] = {false, false};
    std::u16string customQuestion[2];

    bool operator==(const GlossaryHeader& other) const;
};

// One glossary in memory: its header, the ordered entries and whether it equals the
// file it came from. Entries are identified by their 0-based position only.
//
// Conventions of the interface: language 0 or 1, field 0, 1 (words) or 2 (note); -1
// in a result means none and in a field argument means all. Index sets are ascending.
// An absent text (std::nullopt) differs from an
// empty one where the operation says so; elsewhere words are plain views.
// Copies are cheap and behave as deep copies.
class WordList {
public:
    WordList();

    // State.
    int count() const { return m_entries.size(); }
    bool isSaved() const { return m_saved; }
    void setSaved(bool saved) { m_saved = saved; }
    // Removes the entries and the comments and custom questions; the language names
    // and the author stay for the next glossary. The list counts as saved.
    void clear();
    void deleteAll();
    void reserve(int n) { m_entries.reserve(n); }

    // Header; each setter clears saved only when the value changes.
    const GlossaryHeader& header() const { return m_header; }
    const std::u16string& languageName(int lang) const { return m_header.languageName[lang]; }
    void setLanguageName(int lang, std::u16string_view s);
    const std::u16string& author() const { return m_header.author; }
    void setAuthor(std::u16string_view s);
    const std::u16string& comments() const { return m_header.comments; }
    void setComments(std::u16string_view s);
    bool customQuestionEnabled(int lang) const { return m_header.customQuestionEnabled[lang]; }
    void setCustomQuestionEnabled(int lang, bool enabled);
    const std::u16string& customQuestion(int lang) const { return m_header.customQuestion[lang]; }
    // An empty question also switches the question off.
    void setCustomQuestion(int lang, std::u16string_view s);
    // Absent strings are left unchanged; the flags are set before the questions.
    void setHeader(const std::optional<std::u16string>& name1,
                   const std::optional<std::u16string>& name2,
                   const std::optional<std::u16string>& author,
                   const std::optional<std::u16string>& comments, bool enabled1, bool enabled2,
                   const std::optional<std::u16string>& question1,
                   const std::optional<std::u16string>& question2);
    // The template with %word, %answer, %note, %from and %to filled in for an entry.
    std::u16string questionText(std::u16string_view questionTemplate, int fromLang,
                                int index) const;

    // Reading entries; the index must be valid.
    const WordEntry& entry(int index) const { return m_entries.at(index); }
    // For reading many entries in ascending order; valid while the list is unchanged.
    EntryStore::Cursor cursor() const { return EntryStore::Cursor(m_entries); }
    std::u16string_view word(int index, int lang) const { return entry(index).word(lang); }
    std::u16string_view note(int index) const { return entry(index).note(); }
    std::u16string wordWithoutComments(int index, int lang) const;
    int lastAlternativeIndex(int index, int lang) const;
    std::u16string alternative(int index, int lang, int k, bool stripComments) const;
    bool isFlagged(int lang, int index) const { return entry(index).isFlagged(lang); }
    // which: 0 or 1 counts the entries flagged in that language, 2 the sum of both.
    int flagCount(int which) const;
    bool anyNote() const;
    int noteCount() const;
    int indexOfExact(std::u16string_view word1, std::u16string_view word2,
                     std::u16string_view note) const;

    // Changing entries. The int results are the index of a duplicate found, or -1.
    // outIndex receives the position the new entry ends at.
    int addEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                 const AddEntryOptions& options = {}, int* outIndex = nullptr);
    // Appends an entry as a reader stores it, in one step without addEntry's options:
    // texts in pool, knownNormal as for WordEntry. An entry whose words both end up
    // empty is not kept; returns whether it was.
    bool appendRead(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                    bool flag1, bool flag2, EntryTextPool* pool, unsigned knownNormal);
    // Inserts the entries at position (the end when out of range) in one step, for
    // runs as long as a whole file.
    void insertEntries(int position, std::vector<WordEntry> entries);
    // Invalid indices are skipped.
    void deleteEntries(std::span<const int> indices);
    int changeEntry(std::u16string_view word1, std::u16string_view word2, std::u16string_view note,
                    int index, bool checkDuplicate);
    int changeField(std::u16string_view text, int field, int index, bool checkDuplicate);
    void swapFieldsOfEntries(std::span<const int> indices, bool swapTexts, bool swapFlags, int a,
                             int b);
    // lang is ignored by FlagMode::Cycle.
    void setFlags(int lang, std::span<const int> indices, FlagMode mode);

    // Searching.
    bool entryMatches(std::u16string_view pattern, int index, int field,
                      const SearchOptions& options, int* outField = nullptr, int* outPos = nullptr,
                      int* outEnd = nullptr) const;
    // The next matching entry after start (never start itself), wrapping around.
    int findNext(std::u16string_view pattern, int field, int start, bool forward,
                 const SearchOptions& options, int* outField = nullptr, int* outPos = nullptr,
                 int* outEnd = nullptr) const;
    std::vector<int> findAll(std::u16string_view pattern, int field,
                             const SearchOptions& options) const;
    // The same matches as inclusive runs of neighbouring indices, in order: a selection
    // takes them without a step per entry.
    std::vector<std::pair<int, int>> findAllRuns(std::u16string_view pattern, int field,
                                                 const SearchOptions& options) const;
    // The first position of the walk from start whose text begins with prefix
    // (case-insensitive); over subset when given, and then a position in subset.
    // field -1 means the note.
    int findPrefix(std::u16string_view prefix, int start, int field,
                   std::optional<std::span<const int>> subset = std::nullopt) const;
    bool headerMatches(std::optional<int> minWords, std::optional<int> maxWords,
                       const std::optional<std::u16string>& author,
                       const std::optional<std::u16string>& comments,
                       const std::optional<std::u16string>& language1,
                       const std::optional<std::u16string>& language2) const;

    // Sorting, shuffling and moving. key 0, 1 or 2 sorts by that field (a negative key
    // shuffles); lists of fewer than two entries are left alone and stay saved.
    void sort(int key, const SortOptions& order = {});
    void shuffle();
    // Moves the entries (field -1) or one field of them one position up or down.
    void moveEntries(std::span<const int> indices, bool up, int field);

    // Duplicates: entries with equal notes that share a word in the same language.
    // lang -1 tests both languages; skipIndex -1 skips nothing.
    bool findDuplicateOf(const WordEntry& probe, int* outIndex, int skipIndex = -1,
                         int lang = -1) const;
    // The next duplicate pair of a cyclic walk over (language, position) that starts
    // just after (startLang, startIndex); outFirst < outSecond.
    bool findNextDuplicatePair(int* outLang, int* outFirst, int* outSecond, int startLang,
                               int startIndex) const;
    // Merges the words of others into entry index (keeping its note and flags) and
    // deletes them.
    void mergeEntries(int index, std::span<const int> others);
    // Returns the number of merges.
    int mergeAllDuplicates();

    // All entries in order, without a lookup per index.
    template <class F>
    void forEachEntry(F&& f) const {
        m_entries.forEach(std::forward<F>(f));
    }
    // The entry storage itself, for code that must see how snapshots share it.
    const EntryStore& entries() const { return m_entries; }

    bool operator==(const WordList& other) const {
        return m_saved == other.m_saved && m_header == other.m_header &&
               m_entries == other.m_entries;
    }

private:
    bool validIndex(int index) const { return index >= 0 && index < count(); }
    void shuffleEntries();
    // Sorts at least two entries by a key 0 to 2; tracked, when given, is an index that
    // follows its entry to the new position.
    void sortEntries(int key, const SortOptions& order, int* tracked);

    GlossaryHeader m_header;
    EntryStore m_entries;
    bool m_saved = true;
};

} // namespace lexicor
