#pragma once

#include <filesystem>
#include <string>

#include "text/Utf.h"

namespace lexicor::test {

// A fresh folder under the temporary folder, removed again with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::u16string file(const std::string& name) const {
        return text::fromUtf8((m_path / name).string());
    }

private:
    std::filesystem::path m_path;
};

// The folder that XDG_CONFIG_HOME points to for this whole test program, so that no
// test ever reads or writes the real profile.
const std::filesystem::path& isolatedConfigHome();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

} // namespace lexicor::test
