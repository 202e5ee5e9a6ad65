#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lexicor::fuzz {

// Made on first use and removed at exit; the path is never destroyed, so the exit
// handler can still use it.
inline const std::filesystem::path& workFolder() {
    static const std::filesystem::path* folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lexicor-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        auto* path = new std::filesystem::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

// The fuzzer's bytes as a file of that name in the work folder.
inline std::filesystem::path inputFile(const char* name, const std::uint8_t* data,
                                       std::size_t size) {
    const auto path = workFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

} // namespace lexicor::fuzz
