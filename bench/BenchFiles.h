#pragma once

// What the benchmarks of files share: a private folder for generated files, and the
// baseline every load is held against, our own line reader reading a whole file.

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "files/TextStream.h"

namespace lexicor::bench {

// A new folder of the user's only, named PREFIX-XXXXXX in the temporary folder, or
// an empty path when none can be made.
inline std::filesystem::path makeScratchFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// A scratch folder for the whole program, removed with what is in it at exit. Without
// it no file could be written and no figure taken, so the program stops.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix) : m_path(makeScratchFolder(prefix)) {
        if (m_path.empty()) {
            std::abort();
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Reads every line of the file as a load does, without building entries; the count
// of characters keeps the compiler from dropping the work.
inline std::size_t streamAllLines(const std::filesystem::path& file) {
    TextStream in;
    in.openForReading(file);
    std::u16string line;
    std::size_t characters = 0;
    while (in.readLine(line)) {
        characters += line.size();
    }
    return characters;
}

} // namespace lexicor::bench
