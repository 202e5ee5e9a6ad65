#include "files/GlossarySearch.h"

#include <chrono>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

#include "../model/ListFixtures.h"
#include "TempDir.h"
#include "files/GlossaryFile.h"

namespace lexicor::test {
namespace {

namespace fs = std::filesystem;

struct PatternCase {
    const char* name;
    const char16_t* file;
    const char16_t* pattern;
    bool matches;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class NamePatternTest : public ::testing::TestWithParam<PatternCase> {};

const PatternCase kPatternCases[] = {
    {"Suffix", u"ord.gls", u"*.gls", true},
    {"SuffixIgnoresCase", u"ORD.GLS", u"*.gls", true},
    {"SuffixMustEnd", u"ord.gls.bak", u"*.gls", false},
    {"StarDotStarTakesNamesWithoutDot", u"README", u"*.*", true},
    {"QuestionIsOneCharacter", u"a.txt", u"?.txt", true},
    {"QuestionIsNotTwo", u"ab.txt", u"?.txt", false},
    {"StarBacktracks", u"abcbc", u"a*bc", true},
    {"StarTakesNothing", u"glosor", u"glos*or", true},
    {"Exact", u"glosor.gls", u"glosor.gls", true},
    {"ExactOtherName", u"glosor1.gls", u"glosor.gls", false},
};

TEST_P(NamePatternTest, Matches) {
    EXPECT_EQ(matchesNamePattern(GetParam().file, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, NamePatternTest, ::testing::ValuesIn(kPatternCases),
                         [](const auto& info) { return std::string(info.param.name); });

// root/a.gls, root/notes.txt (plain text), root/big.txt (over 1 MiB),
// root/sub/b.gls, root/sub/deeper/c.gls, and root/sub/deeper/loop -> root.
class GlossarySearchTest : public ::testing::Test {
protected:
    GlossarySearchTest() {
        fs::create_directories(m_dir / "sub/deeper");
        write("a.gls", u"Anna", u"Svenska", u"Engelska", 2);
        write("sub/b.gls", u"Bo", u"Svenska", u"Tyska", 3);
        write("sub/deeper/c.gls", u"Anna", u"Franska", u"Engelska", 1);
        std::ofstream(m_dir / "notes.txt") << "hund\ndog\nkatt\ncat\n";
        std::ofstream(m_dir / "big.txt") << std::string(kLargestOtherFile, 'x');
        fs::create_directory_symlink(m_dir.path(), m_dir / "sub/deeper/loop");
    }

    void write(const std::string& name, const char16_t* author, const char16_t* lang1,
               const char16_t* lang2, int entries) {
        std::vector<Row> rows;
        for (int i = 0; i < entries; ++i) {
            rows.push_back({u"w" + std::u16string(1, char16_t(u'a' + i)), u"x"});
        }
        WordList list = makeList(rows);
        list.setAuthor(author);
        list.setLanguageName(0, lang1);
        list.setLanguageName(1, lang2);
        ASSERT_TRUE(saveGlossary(list, m_dir / name, false, false));
    }

    std::vector<std::string> search(GlossarySearchQuery query,
                                    const std::atomic<bool>* keepRunning = nullptr) {
        query.folder = m_dir.path();
        std::vector<std::string> found;
        GlossarySearchEvents events;
        events.found = [&](const FoundGlossary& f) {
            found.push_back(fs::relative(f.path, m_dir.path()).string() + " " +
                            std::to_string(f.entryCount));
        };
        searchGlossaries(query, events, keepRunning);
        return found;
    }

    TempDir m_dir;
};

TEST_F(GlossarySearchTest, OwnFilesBeforeSubfoldersAndALinkLoopIsWalkedOnce) {
    std::vector<fs::path> folders;
    GlossarySearchQuery query;
    query.folder = m_dir.path();
    GlossarySearchEvents events;
    events.folderEntered = [&](const fs::path& f) { folders.push_back(f); };
    int found = 0;
    events.found = [&](const FoundGlossary&) { ++found; };
    searchGlossaries(query, events);
    EXPECT_EQ(found, 3);
    EXPECT_EQ(folders.size(), 3u) << "the loop back to the start is not followed";

    EXPECT_EQ(search(query),
              (std::vector<std::string>{"a.gls 2", "sub/b.gls 3", "sub/deeper/c.gls 1"}));
    query.recurse = false;
    EXPECT_EQ(search(query), std::vector<std::string>{"a.gls 2"});
}

TEST_F(GlossarySearchTest, HeaderTextsBoundsAndOtherNames) {
    GlossarySearchQuery query;
    query.author = u"ann";
    query.lang2 = u"ENGELSKA";
    EXPECT_EQ(search(query), (std::vector<std::string>{"a.gls 2", "sub/deeper/c.gls 1"}));
    query = {};
    query.minWords = 2;
    query.maxWords = 2;
    EXPECT_EQ(search(query), std::vector<std::string>{"a.gls 2"});

    query = {};
    query.pattern = u"*.txt";
    EXPECT_EQ(search(query), std::vector<std::string>{"notes.txt 2"})
        << "plain text is listed with what its reader found; the large one is not read";
}

TEST_F(GlossarySearchTest, OnlyTheHeaderIsReadUnlessTheCountIsBounded) {
    // A count line that promises more entries than the file holds.
    std::ofstream(m_dir / "sub/odd.gls") << "Lexicor 2.0\r\nEva\r\n\r\nSvenska\r\nEngelska\r\n"
                                            "9\r\n\r\n0\r\nhund\r\ndog\r\n";
    GlossarySearchQuery query;
    query.author = u"Eva";
    EXPECT_EQ(search(query), std::vector<std::string>{"sub/odd.gls 9"});
    query.minWords = 0;
    EXPECT_EQ(search(query), std::vector<std::string>{"sub/odd.gls 1"});
}

TEST_F(GlossarySearchTest, ModificationBoundsAreInclusiveAndAStopEndsTheWalk) {
    const fs::file_time_type at = std::chrono::file_clock::from_sys(
        std::chrono::sys_seconds(std::chrono::seconds(1'000'000'000)));
    fs::last_write_time(m_dir / "sub/b.gls", at);
    GlossarySearchQuery query;
    query.modifiedFrom = 1'000'000'000;
    query.modifiedTo = 1'000'000'000;
    EXPECT_EQ(search(query), std::vector<std::string>{"sub/b.gls 3"});
    query.modifiedFrom = 1'000'000'001;
    query.modifiedTo = 0;
    EXPECT_EQ(search(query), (std::vector<std::string>{"a.gls 2", "sub/deeper/c.gls 1"}));

    const std::atomic<bool> stopped{false};
    EXPECT_TRUE(search({}, &stopped).empty());
}

} // namespace
} // namespace lexicor::test
