#include "model/WordList.h"

#include <algorithm>

#include "model/TextRules.h"
#include "text/Collation.h"

namespace lexicor {
namespace {

bool flagAgrees(FlagFilter filter, bool flagged) {
    switch (filter) {
    case FlagFilter::Any:
        return true;
    case FlagFilter::Clear:
        return !flagged;
    case FlagFilter::Set:
        return flagged;
    }
    return true;
}

// Index sets from callers are meant to be ascending and distinct; a set that is not
// must still never remove or change an entry twice.
std::vector<int> validSortedIndices(std::span<const int> indices, int count) {
    std::vector<int> out;
    out.reserve(indices.size());
    for (const int index : indices) {
        if (index >= 0 && index < count) {
            out.push_back(index);
        }
    }
    if (!std::is_sorted(out.begin(), out.end()) ||
        std::adjacent_find(out.begin(), out.end()) != out.end()) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

template <class T>
bool assignIfChanged(T& target, const T& value) {
    if (target == value) {
        return false;
    }
    target = value;
    return true;
}

} // namespace

bool GlossaryHeader::operator==(const GlossaryHeader& other) const {
    return languageName[0] == other.languageName[0] && languageName[1] == other.languageName[1] &&
           author == other.author && comments == other.comments &&
           customQuestionEnabled[0] == other.customQuestionEnabled[0] &&
           customQuestionEnabled[1] == other.customQuestionEnabled[1] &&
           customQuestion[0] == other.customQuestion[0] &&
           customQuestion[1] == other.customQuestion[1];
}

WordList::WordList() {
    clear();
}

void WordList::clear() {
    m_entries.clear();
    m_header.comments.clear();
    for (int lang = 0; lang < 2; ++lang) {
        m_header.customQuestion[lang].clear();
        m_header.customQuestionEnabled[lang] = false;
    }
    m_saved = true;
}

void WordList::deleteAll() {
    if (count() > 0) {
        m_saved = false;
    }
    m_entries.clear();
}

void WordList::setLanguageName(int lang, std::u16string_view s) {
    if (assignIfChanged(m_header.languageName[lang], std::u16string(s))) {
        m_saved = false;
    }
}

void WordList::setAuthor(std::u16string_view s) {
    if (assignIfChanged(m_header.author, std::u16string(s))) {
        m_saved = false;
    }
}

void WordList::setComments(std::u16string_view s) {
    if (assignIfChanged(m_header.comments, std::u16string(s))) {
        m_saved = false;
    }
}

void WordList::setCustomQuestionEnabled(int lang, bool enabled) {
    if (assignIfChanged(m_header.customQuestionEnabled[lang], enabled)) {
        m_saved = false;
    }
}

void WordList::setCustomQuestion(int lang, std::u16string_view s) {
    if (assignIfChanged(m_header.customQuestion[lang], std::u16string(s))) {
        m_saved = false;
    }
    if (s.empty()) {
        setCustomQuestionEnabled(lang, false);
    }
}

void WordList::setHeader(const std::optional<std::u16string>& name1,
                         const std::optional<std::u16string>& name2,
                         const std::optional<std::u16string>& author,
                         const std::optional<std::u16string>& comments, bool enabled1,
                         bool enabled2, const std::optional<std::u16string>& question1,
                         const std::optional<std::u16string>& question2) {
    if (name1) {
        setLanguageName(0, *name1);
    }
    if (name2) {
        setLanguageName(1, *name2);
    }
    if (author) {
        setAuthor(*author);
    }
    if (comments) {
        setComments(*comments);
    }
    setCustomQuestionEnabled(0, enabled1);
    setCustomQuestionEnabled(1, enabled2);
    if (question1) {
        setCustomQuestion(0, *question1);
    }
    if (question2) {
        setCustomQuestion(1, *question2);
    }
}

std::u16string WordList::questionText(std::u16string_view questionTemplate, int fromLang,
                                      int index) const {
    const int toLang = 1 - fromLang;
    std::u16string text(questionTemplate);
    replaceAll(text, u"%word", word(index, fromLang), false);
    replaceAll(text, u"%answer", word(index, toLang), false);
    replaceAll(text, u"%note", note(index), false);
    replaceAll(text, u"%from", languageName(fromLang), false);
    replaceAll(text, u"%to", languageName(toLang), false);
    return text;
}

std::u16string WordList::wordWithoutComments(int index, int lang) const {
    return entry(index).wordWithoutComments(lang);
}

int WordList::lastAlternativeIndex(int index, int lang) const {
    return entry(index).lastAlternativeIndex(lang);
}

std::u16string WordList::alternative(int index, int lang, int k, bool stripComments) const {
    return entry(index).alternative(lang, k, stripComments);
}

int WordList::flagCount(int which) const {
    const EntryStore::Counts counts = m_entries.counts();
    if (which == 0 || which == 1) {
        return counts.flagged[which];
    }
    return which == 2 ? counts.flagged[0] + counts.flagged[1] : 0;
}

bool WordList::anyNote() const {
    return noteCount() > 0;
}

int WordList::noteCount() const {
    return m_entries.counts().notes;
}

int WordList::indexOfExact(std::u16string_view word1, std::u16string_view word2,
                           std::u16string_view note) const {
    int found = -1;
    forEachEntry([&](int index, const WordEntry& e) {
        if (found < 0 && e.word(0) == word1 && e.word(1) == word2 && e.note() == note) {
            found = index;
        }
    });
    return found;
}

int WordList::addEntry(std::u16string_view word1, std::u16string_view word2,
                       std::u16string_view note, const AddEntryOptions& options, int* outIndex) {
    m_saved = false;
    WordEntry entry(word1, word2, note, options.flag1, options.flag2);
    if (options.skipEmpty && entry.word(0).empty() && entry.word(1).empty()) {
        if (outIndex) {
            *outIndex = -1;
        }
        return -1;
    }
    const int insertAt = options.insertAt;
    int duplicate = -1;
    if (options.checkDuplicate) {
        int found = -1;
        if (findDuplicateOf(entry, &found, -1, -1)) {
            duplicate = found;
        }
    }
    // Out-of-range positions append rather than corrupt the order.
    int position = insertAt < 0 || insertAt > count() ? count() : insertAt;
    if (insertAt >= 0 && duplicate >= 0 && position <= duplicate) {
        ++duplicate;
    }
    m_entries.insert(position, std::move(entry));
    if (options.keepSorted && duplicate < 0 && count() > 1) {
        m_saved = false;
        sortEntries(0, *options.keepSorted, &position);
    }
    if (outIndex) {
        *outIndex = position;
    }
    return duplicate;
}

bool WordList::appendRead(std::u16string_view word1, std::u16string_view word2,
                          std::u16string_view note, bool flag1, bool flag2, EntryTextPool* pool,
                          unsigned knownNormal) {
    m_saved = false;
    const WordEntry& entry =
        m_entries.emplaceBack(word1, word2, note, flag1, flag2, pool, knownNormal);
    if (entry.word(0).empty() && entry.word(1).empty()) {
        m_entries.erase(count() - 1);
        return false;
    }
    return true;
}

void WordList::insertEntries(int position, std::vector<WordEntry> entries) {
    if (entries.empty()) {
        return;
    }
    m_saved = false;
    m_entries.insertRun(position, std::move(entries));
}

void WordList::deleteEntries(std::span<const int> indices) {
    m_saved = false;
    const std::vector<int> doomed = validSortedIndices(indices, count());
    if (doomed.empty()) {
        return;
    }
    // One by one touches a block per entry; for many entries one rebuild is cheaper.
    if (doomed.size() * 64 < static_cast<std::size_t>(count())) {
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            m_entries.erase(*it);
        }
        return;
    }
    std::vector<WordEntry> all = m_entries.all();
    std::vector<WordEntry> kept;
    kept.reserve(all.size() - doomed.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (next < doomed.size() && static_cast<std::size_t>(doomed[next]) == i) {
            ++next;
        } else {
            kept.push_back(std::move(all[i]));
        }
    }
    all.clear();
    m_entries.assign(std::move(kept));
}

int WordList::changeEntry(std::u16string_view word1, std::u16string_view word2,
                          std::u16string_view note, int index, bool checkDuplicate) {
    int duplicate = -1;
    if (checkDuplicate) {
        const WordEntry probe(word1, word2, note);
        int found = -1;
        if (findDuplicateOf(probe, &found, index, -1)) {
            duplicate = found;
        }
    }
    if (!validIndex(index)) {
        return duplicate;
    }
    const WordEntry& stored = entry(index);
    if (stored.word(0) == word1 && stored.word(1) == word2 && stored.note() == note) {
        return duplicate;
    }
    // The texts may view the entry being changed.
    const std::u16string texts[3] = {std::u16string(word1), std::u16string(word2),
                                     std::u16string(note)};
    WordEntry& target = m_entries.mutableAt(index);
    target.setWord(0, texts[0]);
    target.setWord(1, texts[1]);
    target.setNote(texts[2]);
    m_saved = false;
    return duplicate;
}

int WordList::changeField(std::u16string_view text, int field, int index, bool checkDuplicate) {
    int duplicate = -1;
    if (checkDuplicate && (field == 0 || field == 1)) {
        WordEntry probe;
        probe.setWord(field, text);
        int found = -1;
        if (findDuplicateOf(probe, &found, index, field)) {
            duplicate = found;
        }
    }
    if (!validIndex(index) || field < 0 || field > 2) {
        return duplicate;
    }
    if (entry(index).text(field) == text) {
        return duplicate;
    }
    const std::u16string copy(text);
    WordEntry& target = m_entries.mutableAt(index);
    if (field == 2) {
        target.setNote(copy);
    } else {
        target.setWord(field, copy);
    }
    m_saved = false;
    return duplicate;
}

void WordList::swapFieldsOfEntries(std::span<const int> indices, bool swapTexts, bool swapFlags,
                                   int a, int b) {
    m_saved = false;
    if (a < 0 || a > 2 || b < 0 || b > 2) {
        return;
    }
    for (const int index : validSortedIndices(indices, count())) {
        m_entries.mutableAt(index).swapFields(a, b, swapTexts, swapFlags);
    }
}

void WordList::setFlags(int lang, std::span<const int> indices, FlagMode mode) {
    if (mode != FlagMode::Cycle && lang != 0 && lang != 1) {
        return;
    }
    for (const int index : validSortedIndices(indices, count())) {
        switch (mode) {
        case FlagMode::Clear:
        case FlagMode::Set: {
            const bool target = mode == FlagMode::Set;
            if (entry(index).isFlagged(lang) != target) {
                m_entries.mutableAt(index).setFlag(lang, target);
                m_saved = false;
            }
            break;
        }
        case FlagMode::Cycle:
            m_entries.mutableAt(index).cycleFlags();
            m_saved = false;
            break;
        case FlagMode::Toggle:
            m_entries.mutableAt(index).toggleFlag(lang);
            m_saved = false;
            break;
        }
    }
}

namespace {

// entryMatches on one entry with a prepared pattern.
bool entryMatchesWith(const WordEntry& e, TextMatcher& matcher, int field,
                      const SearchOptions& options, int* outField, int* outPos, int* outEnd) {
    if (!flagAgrees(options.flag1, e.isFlagged(0)) || !flagAgrees(options.flag2, e.isFlagged(1))) {
        return false;
    }
    const int first = field >= 0 && field <= 2 ? field : 0;
    const int last = field >= 0 && field <= 2 ? field : 2;
    for (int f = first; f <= last; ++f) {
        int pos = 0;
        int end = 0;
        if (!matcher.emptyPattern()) {
            pos = matcher.find(e.text(f), 0, &end);
            if (pos < 0) {
                continue;
            }
        }
        if (outField) {
            *outField = f;
        }
        if (outPos) {
            *outPos = pos;
        }
        if (outEnd) {
            *outEnd = end;
        }
        return true;
    }
    return false;
}

} // namespace

bool WordList::entryMatches(std::u16string_view pattern, int index, int field,
                            const SearchOptions& options, int* outField, int* outPos,
                            int* outEnd) const {
    if (!validIndex(index)) {
        return false;
    }
    TextMatcher matcher(pattern, options.ignoreCase, options.wildcards, options.wholeWord);
    return entryMatchesWith(entry(index), matcher, field, options, outField, outPos, outEnd);
}

int WordList::findNext(std::u16string_view pattern, int field, int start, bool forward,
                       const SearchOptions& options, int* outField, int* outPos,
                       int* outEnd) const {
    const int n = count();
    if (n == 0) {
        return -1;
    }
    TextMatcher matcher(pattern, options.ignoreCase, options.wildcards, options.wholeWord);
    const auto matches = [&](int, const WordEntry& e) {
        return entryMatchesWith(e, matcher, field, options, outField, outPos, outEnd);
    };
    // Walked block by block rather than looked up index by index: a search without a
    // match reads every entry.
    if (!validIndex(start)) {
        return forward ? m_entries.findForward(0, n, matches)
                       : m_entries.findBackward(0, n, matches);
    }
    if (forward) {
        const int after = m_entries.findForward(start + 1, n, matches);
        return after >= 0 ? after : m_entries.findForward(0, start, matches);
    }
    const int before = m_entries.findBackward(0, start, matches);
    return before >= 0 ? before : m_entries.findBackward(start + 1, n, matches);
}

std::vector<int> WordList::findAll(std::u16string_view pattern, int field,
                                   const SearchOptions& options) const {
    std::vector<int> found;
    for (const auto& [first, last] : findAllRuns(pattern, field, options)) {
        for (int index = first; index <= last; ++index) {
            found.push_back(index);
        }
    }
    return found;
}

std::vector<std::pair<int, int>> WordList::findAllRuns(std::u16string_view pattern, int field,
                                                       const SearchOptions& options) const {
    // One walk over the blocks with one prepared pattern: the live search of the find
    // window runs this on every pause in typing.
    std::vector<std::pair<int, int>> runs;
    TextMatcher matcher(pattern, options.ignoreCase, options.wildcards, options.wholeWord);
    m_entries.forEach([&](int index, const WordEntry& e) {
        if (!entryMatchesWith(e, matcher, field, options, nullptr, nullptr, nullptr)) {
            return;
        }
        if (!runs.empty() && runs.back().second == index - 1) {
            runs.back().second = index;
        } else {
            runs.emplace_back(index, index);
        }
    });
    return runs;
}

int WordList::findPrefix(std::u16string_view prefix, int start, int field,
                         std::optional<std::span<const int>> subset) const {
    const int length = subset ? static_cast<int>(subset->size()) : count();
    if (length == 0 || field < -1 || field > 2) {
        return -1;
    }
    const int first = start >= 0 && start < length ? start : 0;
    for (int k = 0; k < length; ++k) {
        const int p = (first + k) % length;
        const int index = subset ? (*subset)[static_cast<std::size_t>(p)] : p;
        if (!validIndex(index)) {
            continue;
        }
        const std::u16string_view text = field == -1 ? note(index) : entry(index).text(field);
        if (text::compareNoCasePrefix(text, prefix, prefix.size()) == 0) {
            return p;
        }
    }
    return -1;
}

bool WordList::headerMatches(std::optional<int> minWords, std::optional<int> maxWords,
                             const std::optional<std::u16string>& author,
                             const std::optional<std::u16string>& comments,
                             const std::optional<std::u16string>& language1,
                             const std::optional<std::u16string>& language2) const {
    if ((minWords && count() < *minWords) || (maxWords && count() > *maxWords)) {
        return false;
    }
    const auto contains = [](const std::u16string& field, const std::optional<std::u16string>& s) {
        return !s || textFind(field, *s, 0, true, false, false) >= 0;
    };
    return contains(m_header.author, author) && contains(m_header.comments, comments) &&
           contains(m_header.languageName[0], language1) &&
           contains(m_header.languageName[1], language2);
}

bool WordList::findDuplicateOf(const WordEntry& probe, int* outIndex, int skipIndex,
                               int lang) const {
    const int firstLang = lang == 1 ? 1 : 0;
    const int lastLang = lang == 0 ? 0 : 1;
    int found = -1;
    forEachEntry([&](int index, const WordEntry& e) {
        if (found >= 0 || index == skipIndex || !probe.notesEqual(e)) {
            return;
        }
        for (int l = firstLang; l <= lastLang; ++l) {
            if (probe.sharesWordWith(e, l, false)) {
                found = index;
                return;
            }
        }
    });
    if (found < 0) {
        return false;
    }
    if (outIndex) {
        *outIndex = found;
    }
    return true;
}

void WordList::mergeEntries(int index, std::span<const int> others) {
    if (!validIndex(index)) {
        return;
    }
    // The receiving entry is never among those deleted.
    std::vector<int> merged = validSortedIndices(others, count());
    merged.erase(std::remove(merged.begin(), merged.end(), index), merged.end());
    WordEntry combined;
    combined.mergeAlternativesFrom(entry(index));
    for (const int other : merged) {
        combined.mergeAlternativesFrom(entry(other));
    }
    WordEntry& target = m_entries.mutableAt(index);
    target.setWord(0, combined.word(0));
    target.setWord(1, combined.word(1));
    deleteEntries(merged);
}

} // namespace lexicor
