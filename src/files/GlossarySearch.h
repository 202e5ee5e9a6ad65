#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lexicor {

// What a search for glossary files looks for.
struct GlossarySearchQuery {
    std::filesystem::path folder;
    bool recurse = true;
    // Wildcards "*" and "?", compared ignoring case, as the name field takes them.
    std::u16string pattern = u"*.gls";
    std::optional<int> minWords;
    std::optional<int> maxWords;
    // Texts the header must contain, ignoring case; empty: no condition.
    std::u16string author;
    std::u16string comments;
    std::u16string lang1;
    std::u16string lang2;
    // Modification times in seconds since 1970 UTC, both inclusive; 0: no bound.
    std::int64_t modifiedFrom = 0;
    std::int64_t modifiedTo = 0;
};

struct FoundGlossary {
    std::filesystem::path path;
    std::u16string author;
    std::u16string comments;
    std::array<std::u16string, 2> languageName;
    int entryCount = 0;
    std::int64_t modified = 0;
};

struct GlossarySearchEvents {
    // A folder is about to be searched.
    std::function<void(const std::filesystem::path& folder)> folderEntered;
    std::function<void(const FoundGlossary& found)> found;
};

// A file whose name does not end in ".gls" is read only below this size, so a search
// of a folder of videos stays quick.
inline constexpr std::uintmax_t kLargestOtherFile = 1 << 20;

// Walks the query's folder, its own files before its subfolders, and reports each
// file that passes the query. A folder that cannot be listed and a file that cannot
// be read are passed over; a folder met again through a link is not searched twice,
// so link loops end. Only a file's header is read unless the query bounds the number
// of entries. Checks keepRunning at every folder entry and stops when it turns false.
void searchGlossaries(const GlossarySearchQuery& query, const GlossarySearchEvents& events,
                      const std::atomic<bool>* keepRunning = nullptr);

// The file name pattern test: "*" any run, "?" one character, ignoring case.
bool matchesNamePattern(std::u16string_view name, std::u16string_view pattern);

} // namespace lexicor
