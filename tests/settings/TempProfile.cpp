#include "TempProfile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lexicor::test {
namespace {

std::filesystem::path makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lexicor-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

// Runs before main, so even the first use of the per-user store sees the test folder.
struct ConfigHome {
    ConfigHome() : path(makeTempFolder()) { setenv("XDG_CONFIG_HOME", path.c_str(), 1); }
    ~ConfigHome() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

const ConfigHome g_configHome;

} // namespace

TempFolder::TempFolder() : m_path(makeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

const std::filesystem::path& isolatedConfigHome() {
    return g_configHome.path;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

} // namespace lexicor::test
