#include <cstdlib>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "TempProfile.h"

namespace lexicor::test {

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs lexicor-tool with its own config home, so the user's profile is never read.
ToolRun runTool(const fs::path& configHome, const std::string& args) {
    TempFolder io;
    const std::string command =
        "XDG_CONFIG_HOME='" + configHome.string() + "' '" LEXICOR_TOOL "' " + args + " >'" +
        (io.path() / "out").string() + "' 2>'" + (io.path() / "err").string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(io.path() / "out"),
            readFile(io.path() / "err")};
}

const std::string kFolder = "Alder Fen Studios/Lexicor";

} // namespace

TEST(SettingsTool, PrintsStoredValuesDefaultsAndNeverTouchesTheFile) {
    TempFolder home;
    const ToolRun fresh = runTool(home.path(), "settings");
    EXPECT_EQ(fresh.status, 0);
    EXPECT_NE(fresh.err.find("no settings saved yet"), std::string::npos) << fresh.err;
    EXPECT_EQ(fresh.out.rfind("misc/autoOpen = true\nmisc/openOnClosing = false\n", 0), 0u);
    EXPECT_FALSE(fs::exists(home.path() / kFolder)) << "nothing is created";

    fs::create_directories(home.path() / kFolder);
    const fs::path file = home.path() / kFolder / "settings.conf";
    writeFile(file, "lexicor-settings 1\n[Software\\Alder Fen Studios\\Lexicor\\quiz]\n"
                    "requizNumber = binary32:7\nquizNumber = binary32:101\n");
    const ToolRun stored = runTool(home.path(), "settings");
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.err, "");
    EXPECT_NE(stored.out.find("\nquiz/requizNumber = 7\n"), std::string::npos);
    EXPECT_NE(stored.out.find("\nquiz/quizNumber = 3\n"), std::string::npos) << "out of range";

    const ToolRun defaults = runTool(home.path(), "settings --defaults");
    EXPECT_EQ(defaults.status, 0);
    EXPECT_NE(defaults.out.find("\nquiz/requizNumber = 3\n"), std::string::npos);
    EXPECT_EQ(defaults.out, fresh.out);

    writeFile(file, "broken");
    const ToolRun bad = runTool(home.path(), "settings");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("cannot be read"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, fresh.out) << "the defaults that the program would use";
    EXPECT_EQ(readFile(file), "broken");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              1);

    EXPECT_EQ(runTool(home.path(), "settings extra").status, 2);
}

} // namespace lexicor::test
