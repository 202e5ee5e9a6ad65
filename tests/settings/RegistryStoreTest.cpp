#include "settings/RegistryStore.h"

#include <cerrno>
#include <cstdlib>

#include <gtest/gtest.h>

#include "TempProfile.h"
#include "files/AtomicFile.h"
#include "settings/AppSettings.h"

namespace lexicor::test {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path().filename());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST(RegistryStore, UserFileLivesUnderTheConfigHome) {
    EXPECT_EQ(text::toUtf8(RegistryStore::userFilePath()),
              (isolatedConfigHome() / "Alder Fen Studios/Lexicor/settings.conf").string());
    EXPECT_EQ(&RegistryStore::user(), &RegistryStore::user());
    EXPECT_EQ(RegistryStore::user().filePath(), RegistryStore::userFilePath());

    // A relative or empty XDG_CONFIG_HOME is ignored for ~/.config.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/someone", 1);
    for (const char* config : {"relative/dir", ""}) {
        setenv("XDG_CONFIG_HOME", config, 1);
        EXPECT_EQ(text::toUtf8(RegistryStore::userFilePath()),
                  "/home/someone/.config/Alder Fen Studios/Lexicor/settings.conf");
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", isolatedConfigHome().c_str(), 1);
}

TEST(RegistryStore, KeysImpliedByKeysBelowThemMayFollow) {
    auto parsed =
        RegistryStore::parseText("lexicor-settings 1\n[A\\B\\C]\n[a\\b]\nv = binary32:1\n");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->faults.empty());
    EXPECT_EQ(parsed->keys.size(), 3u);
    EXPECT_EQ(parsed->keys.at(u"a\\b").path, u"a\\b");
    EXPECT_EQ(parsed->keys.at(u"a").path, u"A");
}

// Everything a value can hold comes back from the file exactly, whatever its type.
TEST(RegistryStore, FileKeepsEveryValueExactly) {
    TempFolder folder;
    const std::u16string path = folder.file("sub/settings.conf");
    const std::u16string oddName = u" name = \"quoted\"\t";
    const std::vector<std::pair<std::u16string, RegistryValue>> values = {
        {u"text", RegistryValue::text(u"Åsa \"Ö\" \\ \r\n\t%s 😀")},
        {u"controls", RegistryValue::text(std::u16string(u"a\x01\x7f\0b", 5))},
        {u"loneSurrogate", RegistryValue::text(std::u16string(1, char16_t(0xD800)))},
        {u"expand", RegistryValue::text(u"%HOME%", RegType::expandString)},
        {u"empty", RegistryValue::text(u"")},
        {u"unterminated", {RegType::string, {'a', 0}}},
        {u"oddLength", {RegType::string, {'a', 0, 0}}},
        {u"bin", RegistryValue::binary32(INT32_MIN)},
        {u"dw", RegistryValue::dword(0xFFFFFFFF)},
        {u"long", {RegType::binary, {0, 1, 2, 0xfe, 0xff, 9, 8, 7}}},
        {u"none", {RegType::binary, {}}},
        {u"shortDword", {RegType::dword, {1, 2}}},
        {u"multi", {7, {'a', 0, 0, 0, 0, 0}}},
        {u"", RegistryValue::text(u"the default value")},
        {oddName, RegistryValue::binary32(3)},
        {u"Windows(7) 100%", RegistryValue::binary32(4)},
    };
    {
        RegistryStore store(path);
        ASSERT_TRUE(store.createKey(u"Software\\Ä B\\[x]"));
        ASSERT_TRUE(store.createKey(u"Software\\empty"));
        for (const auto& [name, value] : values) {
            ASSERT_TRUE(store.setValue(u"Software\\Ä B\\[x]", name, value));
        }
        ASSERT_TRUE(store.setValue(u"", u"atRoot", RegistryValue::binary32(1)));
        ASSERT_TRUE(store.flush());
    }
    RegistryStore again(path);
    EXPECT_TRUE(again.keyExists(u"software\\Ä b\\[X]")) << "ASCII case is ignored";
    EXPECT_TRUE(again.keyExists(u"Software\\empty"));
    EXPECT_EQ(again.fileState(), RegistryStore::FileState::read);
    for (const auto& [name, value] : values) {
        SCOPED_TRACE(text::toUtf8(name));
        const RegistryValue* read = again.findValue(u"Software\\Ä B\\[x]", name);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, value);
    }
    ASSERT_NE(again.findValue(u"", u"atRoot"), nullptr);
    const std::string text = readFile(folder.path() / "sub/settings.conf");
    EXPECT_NE(text.find("bin = binary32:-2147483648\n"), std::string::npos) << text;
    EXPECT_NE(text.find("dw = dword:0xffffffff\n"), std::string::npos);
    EXPECT_NE(text.find("text = sz:\"Åsa \\\"Ö\\\" \\\\ \\r\\n\\t%s 😀\"\n"), std::string::npos);
}

// One broken line costs only its value: the author, the recent files and the rest
// stay, the file as it was is kept aside, and the start is no first run.
TEST(RegistryStore, ABadLineLosesOnlyItsValueAndTheFileIsKeptAside) {
    TempFolder folder;
    const fs::path file = folder.path() / "settings.conf";
    const std::string bad = "lexicor-settings 1\n[Software\\Alder Fen Studios\\Lexicor\\misc]\n"
                            "autoOpen = binary32:1\n"
                            "fontSize = binary32:\x80\x81\n"
                            "[Software\\Alder Fen Studios\\Lexicor\\editor]\n"
                            "author = sz:\"Åsa\"\n";
    writeFile(file, bad);

    RegistryStore store(folder.file("settings.conf"));
    AppSettings settings(store);
    settings.load();
    EXPECT_EQ(store.fileState(), RegistryStore::FileState::partlyRead);
    EXPECT_EQ(store.faultCount(), 1u);
    EXPECT_EQ(store.fileError().rfind("line 4: ", 0), 0u) << store.fileError();
    EXPECT_EQ(settings.misc.fontSize, 11) << "the lost value has its default";
    EXPECT_EQ(settings.editor.author, u"Åsa") << "the line after it is read";
    EXPECT_FALSE(settings.firstRun);
    const auto files = filesIn(folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].string().rfind("settings.conf.bad-", 0), 0u) << files[0];
    EXPECT_EQ(text::toUtf8(store.setAsidePath()), (folder.path() / files[0]).string());
    EXPECT_EQ(readFile(folder.path() / files[0]), bad) << "kept as it was";

    ASSERT_TRUE(store.flush()) << "a good file is written even without a change";
    RegistryStore again(folder.file("settings.conf"));
    AppSettings reloaded(again);
    reloaded.load();
    EXPECT_EQ(again.fileState(), RegistryStore::FileState::read);
    EXPECT_EQ(reloaded.editor.author, u"Åsa");
}

TEST(RegistryStore, AnUnreadableFileGivesTheDefaultsButNoFirstRun) {
    TempFolder folder;
    writeFile(folder.path() / "settings.conf", "not settings at all");
    {
        RegistryStore store(folder.file("settings.conf"));
        AppSettings settings(store);
        settings.load();
        EXPECT_EQ(store.fileState(), RegistryStore::FileState::setAside);
        EXPECT_FALSE(store.fileError().empty());
        EXPECT_EQ(settings.misc.fontSize, 11);
        EXPECT_FALSE(settings.firstRun) << "the set-aside file shows the program ran before";
    }
    // Killed before a new file was written: the set-aside file still tells.
    RegistryStore next(folder.file("settings.conf"));
    AppSettings settings(next);
    settings.load();
    EXPECT_EQ(next.fileState(), RegistryStore::FileState::absent);
    EXPECT_FALSE(settings.firstRun);
}

TEST(RegistryStore, EachBadFileGetsItsOwnPlaceAside) {
    TempFolder folder;
    for (int round = 0; round < 3; ++round) {
        writeFile(folder.path() / "settings.conf", "garbage " + std::to_string(round));
        RegistryStore store(folder.file("settings.conf"));
        EXPECT_FALSE(store.keyExists(u"x"));
        EXPECT_EQ(store.fileState(), RegistryStore::FileState::setAside);
    }
    EXPECT_EQ(filesIn(folder.path()).size(), 3u) << "no set-aside file replaced another";
}

TEST(RegistryStore, UnreadablePathIsSetAsideToo) {
    TempFolder folder;
    fs::create_directories(folder.path() / "settings.conf" / "inner");
    RegistryStore store(folder.file("settings.conf"));
    EXPECT_FALSE(store.keyExists(u"x"));
    EXPECT_EQ(store.fileState(), RegistryStore::FileState::setAside);
    EXPECT_TRUE(store.createKey(u"x"));
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "settings.conf"));
}

TEST(RegistryStore, ReadOnlyStoreNeverTouchesTheFile) {
    TempFolder folder;
    const fs::path file = folder.path() / "settings.conf";
    writeFile(file, "not settings");
    RegistryStore store(folder.file("settings.conf"), RegistryStore::Mode::readOnly);
    EXPECT_FALSE(store.keyExists(u"x"));
    EXPECT_EQ(store.fileState(), RegistryStore::FileState::badKept);
    EXPECT_TRUE(store.createKey(u"x"));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(filesIn(folder.path()), std::vector<fs::path>{"settings.conf"});
    EXPECT_EQ(readFile(file), "not settings");
}

TEST(RegistryStore, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    RegistryStore store(folder.file("settings.conf"));
    ASSERT_TRUE(store.createKey(u"k"));
    ASSERT_TRUE(store.setValue(u"k", u"v", RegistryValue::binary32(1)));
    ASSERT_TRUE(store.flush());
    const std::string before = readFile(folder.path() / "settings.conf");

    ASSERT_TRUE(store.setValue(u"k", u"v", RegistryValue::binary32(2)));
    {
        ScopedAtomicFileFault full([](AtomicFile::Step step, int) {
            return step == AtomicFile::Step::Write ? ENOSPC : 0;
        });
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(readFile(folder.path() / "settings.conf"), before);
    EXPECT_TRUE(store.flush()) << "the change is still waiting to be written";
    EXPECT_NE(readFile(folder.path() / "settings.conf").find("v = binary32:2"), std::string::npos);
}

struct BadText {
    const char* name;
    std::string text;
};

void PrintTo(const BadText& c, std::ostream* os) {
    *os << c.name;
}

std::string deepKey(std::size_t depth) {
    std::string path = "k";
    for (std::size_t i = 1; i < depth; ++i) {
        path += "\\k";
    }
    return "[" + path + "]\n";
}

std::string manyKeys(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "[k" + std::to_string(i) + "]\n";
    }
    return text;
}

std::string manyValues(std::size_t count) {
    std::string text = "[k]\n";
    for (std::size_t i = 0; i < count; ++i) {
        text += "v" + std::to_string(i) + " = binary32:1\n";
    }
    return text;
}

const std::string H = "lexicor-settings 1\n";
const std::string K = H + "[A]\n";

class RegistryStoreRefusedText : public ::testing::TestWithParam<BadText> {};

TEST_P(RegistryStoreRefusedText, IsRefusedWhole) {
    std::string error;
    EXPECT_FALSE(RegistryStore::parseText(GetParam().text, &error));
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryStoreRefusedText,
    ::testing::Values(BadText{"empty", ""}, BadText{"noHeader", "[A]\n"},
                      BadText{"otherVersion", "lexicor-settings 2\n"},
                      BadText{"invalidUtf8BeforeHeader", "# \xC3\nlexicor-settings 1\n"},
                      // Nesting like this once took minutes and gigabytes.
                      BadText{"nestedTwentyThousandDeep", H + deepKey(20000)},
                      BadText{"nestedOneTooDeep", H + deepKey(33)},
                      BadText{"keyPathTooLong", H + "[" + std::string(1025, 'k') + "]\n"},
                      BadText{"tooManyKeys", H + manyKeys(10001)},
                      BadText{"tooManyValues", H + manyValues(100001)}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(RegistryStore, ReadsUpToEveryBound) {
    for (const std::string& text : {H + deepKey(32), H + manyKeys(10000), H + manyValues(100000)}) {
        auto parsed = RegistryStore::parseText(text);
        ASSERT_TRUE(parsed);
        EXPECT_TRUE(parsed->faults.empty());
    }
}

// A broken line loses what it holds and nothing more: the key after it is read.
class RegistryStoreLostLine : public ::testing::TestWithParam<BadText> {};

TEST_P(RegistryStoreLostLine, LosesOnlyThatLine) {
    auto parsed = RegistryStore::parseText(GetParam().text + "[Z]\ngood = binary32:1\n");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->faults.size(), 1u);
    ASSERT_TRUE(parsed->keys.count(u"z"));
    EXPECT_TRUE(parsed->keys.at(u"z").values.count(u"good"));
    const auto a = parsed->keys.find(u"a");
    if (a != parsed->keys.end()) {
        EXPECT_LE(a->second.values.size(), 1u) << "only a good first value survives";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryStoreLostLine,
    ::testing::Values(
        BadText{"valueBeforeKey", H + "v = binary32:1\n"}, BadText{"keyUnclosed", H + "[A\n"},
        BadText{"emptyKeyName", H + "[A\\\\B]\nv = binary32:1\nw = binary32:2\n"},
        BadText{"keyTwice", H + "[A]\nv = binary32:1\n[a]\nw = binary32:2\n"},
        BadText{"valueTwice", K + "v = binary32:1\nV = binary32:2\n"},
        BadText{"noType", K + "v = 1\n"}, BadText{"unknownType", K + "v = int:1\n"},
        BadText{"binary32TooLarge", K + "v = binary32:2147483648\n"},
        BadText{"binary32Empty", K + "v = binary32:\n"},
        BadText{"binary32Junk", K + "v = binary32:12a\n"},
        BadText{"dwordDecimal", K + "v = dword:12\n"},
        BadText{"dwordTooLong", K + "v = dword:0x123456789\n"},
        BadText{"oddHex", K + "v = binary:abc\n"}, BadText{"notHex", K + "v = binary:zz\n"},
        BadText{"hexTypeNotNumber", K + "v = hex(x):00\n"},
        BadText{"unquotedText", K + "v = sz:abc\n"},
        BadText{"unterminatedText", K + "v = sz:\"abc\n"},
        BadText{"textAfterQuote", K + "v = sz:\"abc\" x\n"},
        BadText{"unknownEscape", K + "v = sz:\"\\q\"\n"},
        BadText{"shortUnicodeEscape", K + "v = sz:\"\\u12\"\n"},
        BadText{"quoteInBareName", K + "a\"b = binary32:1\n"},
        BadText{"quotedNameWithoutEquals", K + "\"v\" binary32:1\n"},
        BadText{"invalidUtf8", K + "v = sz:\"\xC3\x28\"\n"},
        BadText{"invalidUtf8InComment", K + "# \xC3\n"},
        BadText{"rawControl", K + "v = sz:\"a\x02\"\n"}, BadText{"noEquals", K + "just words\n"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

} // namespace lexicor::test
