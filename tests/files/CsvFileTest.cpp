#include <gtest/gtest.h>

#include "DescribeList.h"
#include "TempDir.h"
#include "files/GlossaryFile.h"
#include "files/LanguageNames.h"
#include "model/WordList.h"
#include "text/CodePage.h"

namespace lexicor::test {
namespace {

const std::filesystem::path kData = std::filesystem::path(LEXICOR_TEST_DATA) / "glossaries";
const std::string kNoHeader = "||||0 |0 \n";

struct CsvCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::string expected; // describe() of the list
};

void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvReadTest : public ::testing::TestWithParam<CsvCase> {
protected:
    void SetUp() override { text::setActiveAnsiCodePage(1252); }
    void TearDown() override { text::setActiveAnsiCodePage(0); }
};

TEST_P(CsvReadTest, ReadsTheRows) {
    const CsvCase& c = GetParam();
    TempDir dir;
    writeBytes(dir / c.file, c.bytes);
    WordList list;
    EXPECT_EQ(loadGlossary(list, dir / c.file), LoadResult::Csv);
    EXPECT_EQ(describe(list), c.expected);
    EXPECT_FALSE(list.isSaved());
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvReadTest,
    ::testing::Values(
        CsvCase{"Comma", "a.csv", "hund,dog\ncat,katt\n",
                kNoHeader + "0 hund|0 dog|\n0 cat|0 katt|\n"},
        CsvCase{"SemicolonFound", "a.CSV", "hund;dog, hound;djur\nkatt;cat;\n",
                kNoHeader + "0 hund|0 dog, hound|djur\n0 katt|0 cat|\n"},
        CsvCase{"TabFromExtension", "a.tsv", "a;b\tc,d\n", kNoHeader + "0 a;b|0 c,d|\n"},
        CsvCase{"QuotedFields", "a.csv",
                "\"a,b\",\"say \"\"hi\"\"\"\r\n\"two\nlines\",x\r\nlast,\"unclosed",
                kNoHeader + "0 a,b|0 say \"hi\"|\n0 two lines|0 x|\n0 last|0 unclosed|\n"},
        CsvCase{"QuoteInsideAFieldIsALetter", "a.csv", "5\" nail,spik\n",
                kNoHeader + "0 5\" nail|0 spik|\n"},
        CsvCase{"OneColumnAndBlankRows", "a.csv", "ensam\n\n,\nett,två,tre,fyra\n",
                kNoHeader + "0 ensam|0 |\n0 ett|0 två|tre\n"},
        CsvCase{"MarkAndHeaderOfNames", "a.csv", "\xEF\xBB\xBFSvenska,English\nhund,dog\n",
                "||Svenska|English|0 |0 \n0 hund|0 dog|\n"},
        CsvCase{"HeaderOfCodes", "a.csv", "sv,de\nhund,Hund\n", "||sv|de|0 |0 \n0 hund|0 Hund|\n"},
        CsvCase{"FirstRowOfWordsIsAnEntry", "a.csv", "hund,dog\n", kNoHeader + "0 hund|0 dog|\n"},
        CsvCase{"AnsiBytes", "a.csv", "r\xE4v,fox\n", kNoHeader + "0 räv|0 fox|\n"},
        CsvCase{"OverlongUtf8IsAnsi", "a.csv", "\xE0\x80\xAF,x\n", kNoHeader + "0 à€¯|0 x|\n"}));

TEST(CsvFileTest, SpreadsheetFileWithNotesAndLineBreaks) {
    WordList list;
    GlossaryFileInfo info;
    ASSERT_EQ(loadGlossary(list, kData / "spreadsheet.csv", nullptr, &info), LoadResult::Csv);
    EXPECT_EQ(info.format, u"CSV");
    EXPECT_EQ(info.encoding, TextEncoding::Utf8);
    EXPECT_EQ(describe(list), "||Svenska|Engelska|0 |0 \n"
                              "0 hund|0 dog|djur\n"
                              "0 ost; lagrad|0 \"aged\" cheese|\n"
                              "0 två rader|0 two lines|\n");
}

TEST(CsvFileTest, SavesAsCsvAndTsvAndReadsBackTheSame) {
    TempDir dir;
    WordList list;
    list.setHeader(u"Svenska", u"Engelska", u"", u"", false, false, std::nullopt, std::nullopt);
    list.addEntry(u"ost, lagrad", u"\"aged\" cheese", u"mat; \"dryck\"");
    list.addEntry(u"hund * jycke", u"dog", u"");
    for (const char* name : {"lista.csv", "lista.tsv"}) {
        SCOPED_TRACE(name);
        GlossaryFileInfo written;
        ASSERT_TRUE(saveGlossary(list, dir / name, false, false, &written));
        EXPECT_EQ(written.format, std::string(name).ends_with("tsv") ? u"TSV" : u"CSV");
        WordList back;
        EXPECT_EQ(loadGlossary(back, dir / name), LoadResult::Csv);
        EXPECT_EQ(describe(back), describe(list));
    }
    EXPECT_EQ(readBytes(dir / "lista.csv"),
              "\xEF\xBB\xBFSvenska,Engelska\r\n"
              "\"ost, lagrad\",\"\"\"aged\"\" cheese\",\"mat; \"\"dryck\"\"\"\r\n"
              "hund * jycke,dog,\r\n");
}

TEST(CsvFileTest, AFirstEntryOfLanguageNamesIsNotReadBackAsTheHeader) {
    TempDir dir;
    WordList list;
    list.setHeader(u"Glosor", u"", u"", u"", false, false, std::nullopt, std::nullopt);
    list.addEntry(u"tyska", u"German", u"");
    ASSERT_TRUE(saveGlossary(list, dir / "a.csv", false, false));
    WordList back;
    ASSERT_EQ(loadGlossary(back, dir / "a.csv"), LoadResult::Csv);
    ASSERT_EQ(back.count(), 1);
    EXPECT_EQ(back.word(0, 0), u"tyska");
    EXPECT_EQ(back.languageName(0), u"") << "names that are not languages are not kept";
}

TEST(CsvFileTest, LanguageNamesInSwedishEnglishAndTheirOwnTongue) {
    for (const char16_t* name : {u"svenska", u"Engelska", u"English", u"Deutsch", u"русский", u"fr",
                                 u"deu", u" Franska "}) {
        EXPECT_TRUE(namesLanguage(name)) << text::toUtf8(name);
    }
    for (const char16_t* word : {u"hund", u"", u"dog", u"Svenska ord"}) {
        EXPECT_FALSE(namesLanguage(word)) << text::toUtf8(word);
    }
}

} // namespace
} // namespace lexicor::test
