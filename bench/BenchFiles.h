#pragma once

// What the benchmarks of files share: a private folder for generated files, and the
// baseline every load is held against, our own line reader reading a whole file.

#include <cstddef>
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
