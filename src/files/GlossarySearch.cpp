#include "files/GlossarySearch.h"

#include <chrono>
#include <set>
#include <vector>

#include "files/GlossaryFile.h"
#include "model/WordList.h"
#include "text/CharClass.h"
#include "text/Utf.h"

namespace lexicor {
namespace fs = std::filesystem;
namespace {

bool keepGoing(const std::atomic<bool>* keepRunning) {
    return keepRunning == nullptr || keepRunning->load(std::memory_order_relaxed);
}

std::optional<std::u16string> condition(const std::u16string& text) {
    return text.empty() ? std::nullopt : std::optional<std::u16string>(text);
}

std::int64_t secondsOf(fs::file_time_type time) {
    using namespace std::chrono;
    return duration_cast<seconds>(file_clock::to_sys(time).time_since_epoch()).count();
}

class Walk {
public:
    Walk(const GlossarySearchQuery& query, const GlossarySearchEvents& events,
         const std::atomic<bool>* keepRunning)
        : m_query(query), m_events(events), m_keepRunning(keepRunning) {}

    void searchFolder(const fs::path& folder) {
        std::error_code ec;
        const fs::path identity = fs::canonical(folder, ec);
        if (ec || !m_searched.insert(identity).second) {
            return;
        }
        if (m_events.folderEntered) {
            m_events.folderEntered(folder);
        }
        std::vector<fs::path> subfolders;
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator() && keepGoing(m_keepRunning);
             it.increment(ec)) {
            const fs::directory_entry& entry = *it;
            std::error_code kind;
            if (entry.is_directory(kind)) {
                if (m_query.recurse) {
                    subfolders.push_back(entry.path());
                }
            } else if (!kind) {
                searchFile(entry);
            }
        }
        for (const fs::path& sub : subfolders) {
            if (!keepGoing(m_keepRunning)) {
                return;
            }
            searchFolder(sub);
        }
    }

private:
    bool timeAllowed(std::int64_t modified) const {
        return (m_query.modifiedFrom == 0 || modified >= m_query.modifiedFrom) &&
               (m_query.modifiedTo == 0 || modified <= m_query.modifiedTo);
    }

    bool textsMatch() const {
        return m_list.headerMatches(std::nullopt, std::nullopt, condition(m_query.author),
                                    condition(m_query.comments), condition(m_query.lang1),
                                    condition(m_query.lang2));
    }

    void searchFile(const fs::directory_entry& entry) {
        const std::u16string name = text::fromUtf8(entry.path().filename().string());
        if (!matchesNamePattern(name, m_query.pattern)) {
            return;
        }
        std::error_code ec;
        const bool glossaryName = name.size() >= 4 && name.ends_with(u".gls");
        if (!glossaryName) {
            // A file whose size cannot be learnt is passed over like a large one.
            const std::uintmax_t size = entry.file_size(ec);
            if (ec || size >= kLargestOtherFile) {
                return;
            }
        }
        const fs::file_time_type time = entry.last_write_time(ec);
        if (ec) {
            return;
        }
        const std::int64_t modified = secondsOf(time);
        if (!timeAllowed(modified)) {
            return;
        }
        int count = 0;
        if (loadGlossaryHeader(m_list, entry.path(), count, m_keepRunning) == LoadResult::Failed ||
            !textsMatch()) {
            return;
        }
        if (m_query.minWords || m_query.maxWords) {
            // The count line of a header is only a hint, so bounds count the entries.
            if (loadGlossary(m_list, entry.path(), m_keepRunning) == LoadResult::Failed) {
                return;
            }
            count = m_list.count();
            if ((m_query.minWords && count < *m_query.minWords) ||
                (m_query.maxWords && count > *m_query.maxWords)) {
                return;
            }
        }
        if (m_events.found) {
            m_events.found({entry.path(),
                            m_list.author(),
                            m_list.comments(),
                            {m_list.languageName(0), m_list.languageName(1)},
                            count,
                            modified});
        }
    }

    const GlossarySearchQuery& m_query;
    const GlossarySearchEvents& m_events;
    const std::atomic<bool>* m_keepRunning;
    std::set<fs::path> m_searched;
    // Reused for every file; a load clears it first.
    WordList m_list;
};

bool wildcardMatch(std::u16string_view name, std::u16string_view pattern) {
    // The classic two-pointer wildcard match, with one back-track point for "*".
    std::size_t n = 0, p = 0, starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || text::toLower(pattern[p]) == text::toLower(name[n]))) {
            ++n;
            ++p;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

bool matchesNamePattern(std::u16string_view name, std::u16string_view pattern) {
    // As on the system the patterns come from, a final ".*" also takes names without
    // a dot, so "*.*" is every file.
    if (wildcardMatch(name, pattern)) {
        return true;
    }
    return pattern.ends_with(u".*") && name.find(u'.') == std::u16string_view::npos &&
           wildcardMatch(name, pattern.substr(0, pattern.size() - 2));
}

void searchGlossaries(const GlossarySearchQuery& query, const GlossarySearchEvents& events,
                      const std::atomic<bool>* keepRunning) {
    Walk walk(query, events, keepRunning);
    walk.searchFolder(query.folder);
}

} // namespace lexicor
