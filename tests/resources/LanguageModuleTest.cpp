#include "resources/LanguageModule.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "text/Utf.h"

namespace lexicor::test {

namespace fs = std::filesystem;

namespace {

std::string readFixture() {
    std::ifstream in(LEXICOR_TEST_DATA "/resources/english.lexmod", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

class LanguageModuleTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lexicor-modules-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        releaseLanguageModule();
        useModuleResources();
        fs::remove_all(m_dir);
    }

    std::u16string write(const std::string& name, const std::string& content) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return text::fromUtf8(path.string());
    }

    fs::path m_dir;
};

} // namespace

TEST_F(LanguageModuleTest, UsableModuleFillsEveryField) {
    const auto path = write("english.lexmod", readFixture());
    LanguageModule entry;
    ASSERT_EQ(validateModule(path, &entry), moduleUsable);
    EXPECT_TRUE(entry.valid);
    EXPECT_EQ(entry.path, path);
    EXPECT_EQ(entry.languageName, u"English");
    EXPECT_EQ(entry.languageCode, u"eng");
    EXPECT_EQ(entry.dialogTitle, u"Select language");
    EXPECT_EQ(entry.question, u"Which language do you want to run Lexicor in?");
    EXPECT_EQ(entry.selectedInfo, u"You have chosen English.");
    EXPECT_EQ(entry.cancelText, u"Cancel");
    EXPECT_EQ(entry.okText, u"OK");
    EXPECT_EQ(entry.invalidText,
              u"Invalid file. It is probably meant for an older version of Lexicor.");
    EXPECT_EQ(entry.nextStartText,
              u"Lexicor will use this language module the next time you start it.");
    ASSERT_NE(entry.image, nullptr);
    EXPECT_EQ(entry.image->pixel(0, 7), 0xC8102Eu) << "the module's own symbol";
    EXPECT_EQ(validateModule(path, nullptr), moduleUsable);
}

TEST_F(LanguageModuleTest, OtherVersionFillsOnlyNameAndPath) {
    for (const char* tag : {"Lexicor2.31", "lexicor2.30", ""}) {
        SCOPED_TRACE(tag);
        const auto path = write("old.lexmod", replaced(readFixture(), "\"lexicor2.31\"",
                                                       std::string("\"") + tag + "\""));
        LanguageModule entry;
        entry.okText = u"stale";
        EXPECT_EQ(validateModule(path, &entry), moduleWrongVersion);
        EXPECT_FALSE(entry.valid);
        EXPECT_EQ(entry.languageName, u"English");
        EXPECT_EQ(entry.path, path);
        EXPECT_EQ(entry.okText, u"");
        EXPECT_EQ(entry.image, nullptr);
    }
}

TEST_F(LanguageModuleTest, DamagedOrMissingModuleCannotBeLoaded) {
    const std::string good = readFixture();
    const std::string bitmap = good.substr(good.find("[bitmap 170]"));
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"brokenLineInTheMiddle", replaced(good, "62601 = \" / \"", "62601 = \" / ")},
        {"truncatedInTheSymbol", good.substr(0, good.size() - 40)},
        {"withoutSymbol", good.substr(0, good.find("[bitmap 170]"))},
        {"symbolTooSmall", replaced(good, "size = 16 16", "size = 16 15")},
        {"binaryGarbage", std::string("MZ\x90\0\3\0\0\0", 8) + bitmap},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = write(std::string(c.name) + ".lexmod", c.content);
        LanguageModule entry;
        EXPECT_EQ(validateModule(path, &entry), moduleCannotBeLoaded);
        EXPECT_EQ(loadLanguageModule(path), moduleCannotBeLoaded);
        EXPECT_EQ(loadString(61014), u"Det gick inte att spara filen %s.") << "nothing half used";
        EXPECT_EQ(loadedModulePath(), u"");
    }
    EXPECT_EQ(validateModule(text::fromUtf8((m_dir / "absent.lexmod").string()), nullptr),
              moduleCannotBeLoaded);
    EXPECT_EQ(validateModule(text::fromUtf8(m_dir.string()), nullptr), moduleCannotBeLoaded)
        << "a folder";
    const fs::path fifo = m_dir / "pipe.lexmod";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(validateModule(text::fromUtf8(fifo.string()), nullptr), moduleCannotBeLoaded)
        << "a pipe is not read, so it cannot block";
}

TEST_F(LanguageModuleTest, LoadedModuleIsTheSourceUntilSwitchedOrReleased) {
    useModuleResources(); // no module yet: nothing changes
    EXPECT_FALSE(moduleResourcesActive());
    EXPECT_EQ(loadString(61014), u"Det gick inte att spara filen %s.");

    const auto path = write("english.lexmod", readFixture());
    ASSERT_EQ(loadLanguageModule(path), moduleUsable);
    EXPECT_EQ(loadedModulePath(), path);
    EXPECT_TRUE(moduleResourcesActive());
    EXPECT_EQ(loadString(61014), u"The file %s could not be saved.");
    EXPECT_EQ(loadString(63010), u"What is \"%word\" in %to?");
    EXPECT_EQ(currentResources().dialogTitle(168), u"Select language");
    EXPECT_EQ(loadString(61025), u"Det gick inte att öppna filen %s.")
        << "a text the module lacks comes from the built-in resources";
    EXPECT_EQ(currentResources().findImage(170)->pixel(0, 7), 0xFECC00u)
        << "graphics always come from the built-in resources";

    {
        BuiltinResourcesScope scope;
        EXPECT_EQ(loadString(61014), u"Det gick inte att spara filen %s.");
        EXPECT_FALSE(moduleResourcesActive());
    }
    EXPECT_EQ(loadString(61014), u"The file %s could not be saved.");

    useBuiltinResources();
    EXPECT_EQ(loadString(2), u"Svenska");
    { BuiltinResourcesScope scope; }
    EXPECT_EQ(loadString(2), u"Svenska") << "the scope restores the built-in source it found";
    useModuleResources();
    EXPECT_EQ(loadString(2), u"English");

    releaseLanguageModule();
    EXPECT_EQ(loadString(2), u"Svenska");
    EXPECT_EQ(loadedModulePath(), u"");
}

TEST(BuiltinLanguageEntry, SpeaksSwedish) {
    const LanguageModule entry = builtinLanguageEntry();
    EXPECT_TRUE(entry.valid);
    EXPECT_EQ(entry.path, u"");
    EXPECT_EQ(entry.languageName, u"Svenska");
    EXPECT_EQ(entry.languageCode, u"sve");
    EXPECT_EQ(entry.dialogTitle, u"Välj språk");
    EXPECT_EQ(entry.selectedInfo, u"Du har valt svenska.");
    EXPECT_EQ(entry.cancelText, u"Avbryt");
    ASSERT_NE(entry.image, nullptr);
    EXPECT_EQ(entry.image->width, 16);
}

TEST_F(LanguageModuleTest, ModuleListTakesFilesBeforeSubfoldersAndSkipsBadOnes) {
    const std::string good = readFixture();
    fs::create_directories(m_dir / "lexmod/sub/deeper");
    fs::create_directories(m_dir / "lexmod/a-folder.lexmod");
    fs::create_directories(m_dir / "other");
    write("b.lexmod", good);
    write("A.LEXMOD", replaced(good, "\"English\"", "\"Engelska A\""));
    write("old.lexmod", replaced(good, "\"lexicor2.31\"", "\"lexicor2.20\""));
    write("broken.lexmod", "lexicor-resources 1\n[strings]\n1 = \"lexicor2.31");
    write("notes.txt", good);
    write("other/hidden.lexmod", good);
    write("lexmod/z.lexmod", good);
    write("lexmod/sub/deeper/d.lexmod", good);
    write("lexmod/sub/c.lexmod", good);
    fs::create_directory_symlink(m_dir / "lexmod", m_dir / "lexmod/sub/loop");

    const std::u16string program = text::fromUtf8(m_dir.string() + "/");
    const auto list = findLanguageModules(program);
    std::vector<std::u16string> paths;
    for (const auto& entry : list) {
        paths.push_back(entry.path);
    }
    EXPECT_EQ(paths, (std::vector<std::u16string>{u"", u"A.LEXMOD", u"b.lexmod", u"old.lexmod",
                                                  u"lexmod/z.lexmod", u"lexmod/sub/c.lexmod",
                                                  u"lexmod/sub/deeper/d.lexmod"}));
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0].languageName, u"Svenska");
    EXPECT_EQ(list[1].languageName, u"Engelska A");
    EXPECT_TRUE(list[2].valid);
    EXPECT_FALSE(list[3].valid) << "another version is listed, but cannot be chosen";
    EXPECT_EQ(list[3].languageName, u"English");

    std::vector<LanguageModule> none;
    findModules(program + u"absent/", program, true, none);
    EXPECT_TRUE(none.empty());
}

namespace {

LanguageModule entryWithCode(std::u16string code, std::u16string path) {
    LanguageModule m;
    m.languageCode = std::move(code);
    m.path = std::move(path);
    m.valid = true;
    return m;
}

struct FirstRunCase {
    const char* name;
    const char* locale;
    std::size_t expected;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const FirstRunCase& c, std::ostream* os) {
    *os << c.name;
}

class FirstRunChoice : public ::testing::TestWithParam<FirstRunCase> {};

// The built-in Swedish, an English and a Norwegian module.
TEST_P(FirstRunChoice, FollowsTheUsersLocale) {
    const std::vector<LanguageModule> list{entryWithCode(u"sve", u""),
                                           entryWithCode(u"ENG", u"english.lexmod"),
                                           entryWithCode(u"nor", u"lexmod/norsk.lexmod")};
    const std::u16string abbreviation = localeLanguageAbbreviation(GetParam().locale);
    EXPECT_EQ(initialLanguageEntry(list, true, abbreviation, u""), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FirstRunChoice,
    ::testing::Values(FirstRunCase{"Swedish", "sv_SE.UTF-8", 0},
                      FirstRunCase{"BritishExactly", "en_GB.UTF-8", 1},
                      FirstRunCase{"AmericanByItsFirstTwoLetters", "en_US", 1},
                      FirstRunCase{"NorwegianByItsFirstTwoLetters", "no_NO", 2},
                      FirstRunCase{"GermanFallsBackToEnglish", "de_DE.UTF-8", 1},
                      FirstRunCase{"NoLocaleFallsBackToEnglish", "C", 1},
                      FirstRunCase{"EmptyFallsBackToEnglish", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRunChoice, WithoutAnEnglishEntryTheFirstIsTaken) {
    const std::vector<LanguageModule> list{entryWithCode(u"sve", u""),
                                           entryWithCode(u"fra", u"francais.lexmod")};
    EXPECT_EQ(initialLanguageEntry(list, true, u"ded", u""), 0u);
}

TEST(LaterChoice, SelectsTheLoadedModuleOrTheBuiltIn) {
    const std::vector<LanguageModule> list{entryWithCode(u"sve", u""),
                                           entryWithCode(u"eng", u"english.lexmod")};
    EXPECT_EQ(initialLanguageEntry(list, false, u"eng", u""), 0u) << "the locale counts only once";
    EXPECT_EQ(initialLanguageEntry(list, false, u"", u"english.lexmod"), 1u);
    EXPECT_EQ(initialLanguageEntry(list, false, u"", u"gone.lexmod"), 0u);
}

} // namespace
} // namespace lexicor::test
