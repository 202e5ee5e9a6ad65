#include "files/GlossaryFile.h"

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

#include "DescribeList.h"
#include "TempDir.h"
#include "files/TextStream.h"
#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "text/CodePage.h"
#include "text/Utf.h"

namespace lexicor::test {

using std::string_literals::operator""s;

namespace {

const std::filesystem::path kData = std::filesystem::path(LEXICOR_TEST_DATA) / "glossaries";

std::u16string u16(const std::filesystem::path& p) {
    return text::fromUtf8(p.string());
}

class GlossaryFileTest : public ::testing::Test {
protected:
    void SetUp() override { text::setActiveAnsiCodePage(1252); }
    void TearDown() override { text::setActiveAnsiCodePage(0); }
    TempDir m_dir;
};

const std::string kHeader = "Anna Ek|Djur och mat|Svenska|Engelska";
const std::string kNoQuestions = "|0 |0 \n";
const std::string kQuestion = "|1 Vad heter %word på %to?|0 \n";
const std::string kV23Entries = "1 hund * jycke|0 dog|djur\n"
                                "0 katt [djur]|1 cat|\n"
                                "1 smörgås|1 sandwich|mat\n";

struct FixtureCase {
    const char* file;
    LoadResult result;
    TextEncoding encoding;
    const char* format;
    std::string content;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class GlossaryFixtureTest : public GlossaryFileTest,
                            public ::testing::WithParamInterface<FixtureCase> {};

const FixtureCase kFixtures[] = {
    {"v1.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 1",
     kHeader + kNoQuestions + "0 hund|0 dog|\n0 katt|0 cat|\n"},
    // "!" flags language 1 on either line of a 1.x entry.
    {"v12.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 1.2",
     kHeader + kNoQuestions + "1 hund|0 dog|\n1 katt|0 cat|\n"},
    {"v20.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "1 hund|0 dog|\n0 katt|0 cat|\n"},
    {"v23-ansi.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.3",
     kHeader + kQuestion + kV23Entries},
    {"v23-utf16le.gls", LoadResult::Native, TextEncoding::Utf16LE, "Lexicor 2.3",
     kHeader + kQuestion +
         "1 hund * jycke|0 dog|djur\n0 katt [djur]|1 кошка|\n"
         "1 smörgås|1 sandwich|mat\n"},
    {"v23-utf16be.gls", LoadResult::Native, TextEncoding::Utf16BE, "Lexicor 2.3",
     kHeader + kQuestion + kV23Entries},
    {"v23-utf8.gls", LoadResult::Native, TextEncoding::Utf8, "Lexicor 2.3",
     kHeader + kQuestion + kV23Entries},
    {"v23-mini.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.3-mini",
     kHeader + kQuestion + "0 hund|0 dog|djur\n0 katt|0 cat|\n"},
    {"v23-micro.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.3-micro",
     kHeader + kQuestion + "0 hund|0 dog|\n0 katt|0 cat|\n"},
    {"v24.gls", LoadResult::UnknownVersion, TextEncoding::Ansi, "Lexicor 2.4",
     kHeader + kQuestion + kV23Entries},
    {"v23-trailing-space.gls", LoadResult::UnknownVersion, TextEncoding::Ansi, "Lexicor 2.3 ",
     kHeader + kQuestion + kV23Entries},
    {"v23-truncated.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.3",
     kHeader + kQuestion + "1 hund|0 dog|djur\n0 katt|1 cat|\n"},
    {"count-too-high.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 a|0 x|\n0 b|0 y|\n0 c|0 z|\n"},
    {"count-too-low.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 a|0 x|\n0 b|0 y|\n0 c|0 z|\n"},
    {"count-garbage.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 a|0 x|\n"},
    {"count-huge.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 a|0 x|\n"},
    {"empty-words.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 |0 ensam|\n0 a|0 x|\n0 kon|0 cow|\n"},
    {"lossy-count.gls", LoadResult::NativeLossy, TextEncoding::Utf16LE, "Lexicor 2.3",
     kHeader + kQuestion + "1 hund|0 dog|\n"},
    // A NUL no longer cuts the line; the word rules make it a space.
    {"nul-in-word.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 hu nd|0 do g|\n"},
    {"v20-utf8-bytes.gls", LoadResult::Native, TextEncoding::Ansi, "Lexicor 2.0",
     kHeader + kNoQuestions + "0 hÃ¤st|0 horse|\n"},
    // ASCII and NUL bytes are well-formed UTF-8.
    {"utf16-no-mark.gls", LoadResult::PlainText, TextEncoding::Utf8, "text",
     "|||" + kNoQuestions + "0 L e x i c o r 2 . 0|0 |\n0 x|0 |\n"},
    {"wordquiz.wq", LoadResult::Native, TextEncoding::Ansi, "WordQuiz",
     "||Svenska|Engelska" + kNoQuestions +
         "0 hund|0 dog|\n0 hund|0 dog|\n0 katt|0 cat|\n0 ensam|0 |\n"},
    {"plain.txt", LoadResult::PlainText, TextEncoding::Utf8, "text",
     "|||" + kNoQuestions + "0 hund|0 dog|\n0 katt|0 cat|\n"},
    {"plain-gaps.txt", LoadResult::PlainText, TextEncoding::Utf8, "text",
     "|||" + kNoQuestions + "0 hund|0 |\n0 |0 cat|\n"},
    {"plain-utf8.txt", LoadResult::PlainText, TextEncoding::Utf8, "text",
     "|||" + kNoQuestions + "0 häst|0 horse|\n0 smörgås|0 sandwich|\n"},
    {"plain-ansi.txt", LoadResult::PlainText, TextEncoding::Ansi, "text",
     "|||" + kNoQuestions + "0 häst|0 horse|\n0 smörgås|0 sandwich|\n"},
    {"empty.txt", LoadResult::PlainText, TextEncoding::Utf8, "text", "|||" + kNoQuestions},
};

INSTANTIATE_TEST_SUITE_P(Files, GlossaryFixtureTest, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A list of one kind for the round trips; every kind holds texts that are easy to
// damage: separators, comments, spaces at the ends of header texts, a backslash.
WordList makeList(const std::string& kind, bool unicode) {
    WordList list;
    list.setHeader(u" Svenska", u"Engelska ", u"A\\B\tC", u"  två  mellanslag ", false, false,
                   std::nullopt, std::nullopt);
    const std::u16string extra = unicode ? u" кошка \U0001F600" : u" €";
    list.addEntry(u"hund * jycke", u"dog" + extra, u"");
    list.addEntry(u"katt [djur]", u"cat", u"");
    list.addEntry(u"smörgås", u"sandwich", u"");
    if (kind == "2.0" || kind == "2.3") {
        list.setFlags(0, std::vector<int>{0, 2}, FlagMode::Set);
    }
    if (kind == "2.3") {
        list.setFlags(1, std::vector<int>{1, 2}, FlagMode::Set);
    }
    if (kind == "2.3" || kind == "2.3-mini") {
        list.changeField(u"en anteckning" + extra, 2, 0, false);
    }
    if (kind != "2.0") {
        list.setCustomQuestion(0, u"Vad heter %word på %to?" + extra);
        list.setCustomQuestionEnabled(0, true);
        list.setCustomQuestion(1, u"%word?");
    }
    return list;
}

class GlossaryRoundTripTest
    : public GlossaryFileTest,
      public ::testing::WithParamInterface<std::tuple<std::string, bool, bool>> {};

INSTANTIATE_TEST_SUITE_P(VersionsAndEncodings, GlossaryRoundTripTest,
                         ::testing::Combine(::testing::Values("2.0", "2.3", "2.3-mini",
                                                              "2.3-micro"),
                                            ::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param);
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name +
                                    (std::get<1>(info.param) ? "_UnicodeText" : "_AnsiText") +
                                    (std::get<2>(info.param) ? "_ForcedUnicode" : "");
                         });

} // namespace

TEST_P(GlossaryFixtureTest, LoadsFixture) {
    const FixtureCase& c = GetParam();
    WordList list;
    GlossaryFileInfo info;
    EXPECT_EQ(loadGlossary(list, kData / c.file, nullptr, &info), c.result);
    EXPECT_EQ(info.encoding, c.encoding);
    EXPECT_EQ(text::toUtf8(info.format), c.format);
    EXPECT_EQ(describe(list), c.content);
    EXPECT_EQ(list.isSaved(), c.result != LoadResult::PlainText)
        << "plain text counts as not yet saved";
}

TEST_P(GlossaryRoundTripTest, SaveAndLoadReproduceTheList) {
    const auto& [kind, unicodeText, forceUnicode] = GetParam();
    WordList list = makeList(kind, unicodeText);
    ASSERT_FALSE(list.isSaved());
    const std::u16string path = u16(m_dir / "list.gls");
    GlossaryFileInfo written;
    ASSERT_TRUE(saveGlossary(list, toFsPath(path), false, forceUnicode, &written));
    EXPECT_TRUE(list.isSaved());
    EXPECT_EQ(text::toUtf8(written.format), "Lexicor " + kind);
    const bool utf16 = unicodeText || forceUnicode;
    EXPECT_EQ(written.encoding, utf16 ? TextEncoding::Utf16LE : TextEncoding::Ansi);
    EXPECT_EQ(readBytes(m_dir / "list.gls").substr(0, 2) == "\xFF\xFE", utf16);

    WordList loaded;
    GlossaryFileInfo read;
    ASSERT_EQ(loadGlossary(loaded, toFsPath(path), nullptr, &read), LoadResult::Native);
    EXPECT_EQ(read.format, written.format);
    EXPECT_EQ(describe(loaded), describe(list));
    EXPECT_TRUE(loaded == list);
}

struct VersionCase {
    const char* name;
    std::function<void(WordList&)> build;
    bool forceVersion20;
    const char* version;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

class GlossaryVersionTest : public GlossaryFileTest,
                            public ::testing::WithParamInterface<VersionCase> {};

TEST_P(GlossaryVersionTest, SavesTheSmallestVersionThatHoldsTheList) {
    const VersionCase& c = GetParam();
    WordList list;
    list.addEntry(u"hund", u"dog", u"");
    list.addEntry(u"katt", u"cat", u"");
    c.build(list);
    EXPECT_EQ(text::toUtf8(glossaryVersionFor(list, c.forceVersion20)), c.version);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GlossaryVersionTest,
    ::testing::Values(
        VersionCase{"Plain", [](WordList&) {}, false, "Lexicor 2.0"},
        VersionCase{"Language1FlagFitsIn20",
                    [](WordList& l) { l.setFlags(0, std::vector<int>{1}, FlagMode::Set); }, false,
                    "Lexicor 2.0"},
        VersionCase{"EnabledQuestionFlagAloneDoesNotCount",
                    [](WordList& l) { l.setCustomQuestionEnabled(0, true); }, false, "Lexicor 2.0"},
        VersionCase{"QuestionText", [](WordList& l) { l.setCustomQuestion(1, u"?"); }, false,
                    "Lexicor 2.3-micro"},
        VersionCase{"NoteAndQuestion",
                    [](WordList& l) {
                        l.setCustomQuestion(0, u"?");
                        l.changeField(u"n", 2, 1, false);
                    },
                    false, "Lexicor 2.3-mini"},
        VersionCase{"NoteOnly", [](WordList& l) { l.changeField(u"n", 2, 0, false); }, false,
                    "Lexicor 2.3-mini"},
        VersionCase{"Language2Flag",
                    [](WordList& l) { l.setFlags(1, std::vector<int>{0}, FlagMode::Set); }, false,
                    "Lexicor 2.3"},
        VersionCase{"QuestionAndLanguage1Flag",
                    [](WordList& l) {
                        l.setCustomQuestion(0, u"?");
                        l.setFlags(0, std::vector<int>{0}, FlagMode::Set);
                    },
                    false, "Lexicor 2.3"},
        VersionCase{"ForcedVersion20",
                    [](WordList& l) {
                        l.changeField(u"n", 2, 0, false);
                        l.setFlags(1, std::vector<int>{0}, FlagMode::Set);
                    },
                    true, "Lexicor 2.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlossaryFileTest, WritesTheExactLinesOfVersion20AndOfVersion23Micro) {
    WordList list;
    list.setHeader(u"Svenska", u"Engelska", u"Anna", u"", false, false, std::nullopt, std::nullopt);
    list.addEntry(u"hund", u"dog", u"", {.flag1 = true});
    ASSERT_TRUE(saveGlossary(list, m_dir / "v20.gls", false, false));
    EXPECT_EQ(readBytes(m_dir / "v20.gls"),
              "Lexicor 2.0\r\nAnna\r\n\r\nSvenska\r\nEngelska\r\n1\r\n\r\n1\r\nhund\r\ndog\r\n");

    list.setFlags(0, std::vector<int>{0}, FlagMode::Clear);
    list.setCustomQuestion(0, u"Fråga");
    list.setCustomQuestionEnabled(0, true);
    list.addEntry(u"ko", u"кошка", u"");
    ASSERT_TRUE(saveGlossary(list, m_dir / "micro.gls", false, false));
    const std::u16string expected =
        u"\uFEFFLexicor 2.3-micro\r\nAnna\r\n\r\nSvenska\r\nEngelska\r\n"
        u"2\r\n1\r\nFråga\r\n0\r\n\r\n\r\nhund\r\ndog\r\nko\r\nкошка\r\n";
    std::string le;
    for (char16_t c : expected) {
        le += static_cast<char>(c & 0xFF);
        le += static_cast<char>(c >> 8);
    }
    EXPECT_EQ(readBytes(m_dir / "micro.gls"), le);
}

TEST_F(GlossaryFileTest, AnsiTextSavesAsAnsiUnlessUnicodeIsForcedOrNeeded) {
    WordList list;
    list.addEntry(u"smörgås", u"€", u"");
    EXPECT_FALSE(glossaryNeedsUnicode(list));
    for (const auto& [field, text] : std::vector<std::pair<int, std::u16string>>{
             {0, u"ā"}, {1, u"кошка"}, {2, u"\U0001F600"}}) {
        WordList copy = list;
        copy.changeField(text, field, 0, false);
        EXPECT_TRUE(glossaryNeedsUnicode(copy)) << field;
    }
    WordList author = list;
    author.setAuthor(u"Ωmega");
    EXPECT_TRUE(glossaryNeedsUnicode(author));
    WordList question = list;
    question.setCustomQuestion(1, u"Ωmega");
    EXPECT_TRUE(glossaryNeedsUnicode(question));
}

TEST_F(GlossaryFileTest, FailedSaveKeepsTheOldFileAndTheListUnsaved) {
    writeBytes(m_dir / "list.gls", "old file");
    WordList list;
    for (int i = 0; i < 5000; ++i) {
        list.addEntry(u"ord", u"word", u"");
    }
    for (AtomicFile::Step failing : {AtomicFile::Step::Create, AtomicFile::Step::Write,
                                     AtomicFile::Step::Sync, AtomicFile::Step::Rename}) {
        ScopedAtomicFileFault fault(
            [failing](AtomicFile::Step step, int) { return step == failing ? ENOSPC : 0; });
        GlossaryFileInfo info;
        EXPECT_FALSE(saveGlossary(list, m_dir / "list.gls", false, false, &info));
        EXPECT_EQ(info.error, ENOSPC);
        EXPECT_FALSE(list.isSaved());
        EXPECT_EQ(readBytes(m_dir / "list.gls"), "old file");
        EXPECT_EQ(m_dir.names(), std::vector<std::string>{"list.gls"});
    }
    EXPECT_FALSE(saveGlossary(list, m_dir / "missing" / "list.gls", false, false));
    EXPECT_FALSE(saveGlossary(list, "", false, false));
    EXPECT_FALSE(list.isSaved());
}

TEST_F(GlossaryFileTest, FailedLoadKeepsNamesAndAuthorAndClearsTheRest) {
    for (const std::filesystem::path& path :
         {m_dir / "missing.gls", m_dir.path(), kData / "wordquiz-no-vocabulary.wq"}) {
        WordList list;
        list.setHeader(u"Svenska", u"Engelska", u"Anna", u"komm", true, false, u"?", std::nullopt);
        list.addEntry(u"hund", u"dog", u"");
        EXPECT_EQ(loadGlossary(list, path), LoadResult::Failed) << path;
        EXPECT_EQ(describe(list), "Anna||Svenska|Engelska|0 |0 \n") << path;
    }
    WordList list;
    EXPECT_EQ(loadGlossary(list, ""), LoadResult::Failed);
}

TEST_F(GlossaryFileTest, KeepRunningStopsBetweenEntriesAndKeepsWhatWasRead) {
    const std::atomic<bool> stop{false};
    WordList list;
    EXPECT_EQ(loadGlossary(list, kData / "v23-ansi.gls", &stop), LoadResult::Native);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.author(), u"Anna Ek");
    EXPECT_EQ(loadGlossary(list, kData / "plain.txt", &stop), LoadResult::PlainText);
    EXPECT_EQ(list.count(), 0);
    const std::atomic<bool> go{true};
    EXPECT_EQ(loadGlossary(list, kData / "v23-ansi.gls", &go), LoadResult::Native);
    EXPECT_EQ(list.count(), 3);
}

TEST_F(GlossaryFileTest, WordQuizNamesComeFromTheFirstPairThatIsNotEmpty) {
    struct Case {
        const char* name;
        std::string vocabulary; // the lines after "[Vocabulary]"
        std::string content;
    };
    const Case cases[] = {
        {"blank pairs before the names",
         " \r\n\t\r\n[x]\r\n\r\nSvenska\r\nEngelska\r\nhund\r\ndog\r\n",
         "||Svenska|Engelska" + kNoQuestions + "0 hund|0 dog|\n"},
        // Blank once its comment is gone or its alternatives are empty: no entry.
        {"pairs blank once normalised",
         "Svenska\r\nEngelska\r\n [n]\r\n\t\r\n * \r\n[ ]\r\n"
         "a\tb  [x]\r\n  c  \r\n",
         "||Svenska|Engelska" + kNoQuestions + "0 a b|0 c|\n"},
        {"names only", "Svenska\r\nEngelska", "||Svenska|Engelska" + kNoQuestions},
        {"nothing", "", "|||" + kNoQuestions},
    };
    for (const Case& c : cases) {
        writeBytes(m_dir / "list.wql", "WordQuiz\r\n[Vocabulary]\r\n" + c.vocabulary);
        WordList list;
        list.setAuthor(u"Anna");
        EXPECT_EQ(loadGlossary(list, m_dir / "list.wql"), LoadResult::Native) << c.name;
        EXPECT_EQ(describe(list), c.content) << c.name;
        EXPECT_TRUE(list.isSaved()) << c.name;
    }
}

// Words that need normalising and words that do not, each read the way its encoding
// and code page allow, with every kind of line end; the first word loses its last "["
// and what follows, and a file that ends after the first word of a pair keeps it.
TEST_F(GlossaryFileTest, WordQuizWordsAreNormalisedAsAddedOnesInEveryEncoding) {
    struct Case {
        const char* name;
        TextEncoding encoding;
        unsigned codePage;
        std::u16string_view letters; // outside ASCII, held by the code page
    };
    const Case cases[] = {
        {"ansi", TextEncoding::Ansi, 1252, u"smörgås"},
        {"ansi with lead bytes", TextEncoding::Ansi, 932, u"ネコ"},
        {"utf-16le", TextEncoding::Utf16LE, 1252, u"smörgås"},
        {"utf-16be", TextEncoding::Utf16BE, 1252, u"smörgås"},
        {"utf-8", TextEncoding::Utf8, 1252, u"smörgås"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text::setActiveAnsiCodePage(c.codePage);
        const std::u16string letters(c.letters);
        const std::u16string raw[] = {u"  glas *  * fenster [ ]  ",
                                      u"glass*window",
                                      u"ord",
                                      u"a\tb",
                                      u"x\x7Fy",
                                      u"[ ]",
                                      letters,
                                      letters + u"  ",
                                      u"a [b]",
                                      u"hu\0nd"s,
                                      u" ",
                                      u"\x01",
                                      letters + u"  ord",
                                      u"*"};
        const std::size_t n = std::size(raw);
        const std::u16string_view comments[] = {u" [n]", u"[", u"[ ]"};
        const std::u16string_view lineEnds[] = {u"\r\n", u"\n", u"\r"};
        WordList expected;
        expected.setHeader(u"Svenska", u"Engelska", std::nullopt, std::nullopt, false, false,
                           std::nullopt, std::nullopt);
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "raw.wql", c.encoding));
        std::size_t line = 0;
        auto write = [&](std::u16string_view text) {
            out.writeText(text);
            out.writeText(lineEnds[line++ % std::size(lineEnds)]);
        };
        for (std::u16string_view text : {u"WordQuiz", u"[Vocabulary]", u"Svenska", u"Engelska"}) {
            write(text);
        }
        for (std::size_t i = 0; i < 3 * n; ++i) {
            const std::u16string& first = raw[i % n];
            const std::u16string& second = raw[(i / 3 + 4) % n];
            const bool commented = first.find(u'[') != std::u16string::npos || i % 2 == 0;
            write(commented ? first + std::u16string(comments[i % std::size(comments)]) : first);
            write(second);
            expected.addEntry(first, second, u"", {.skipEmpty = true});
        }
        out.writeText(u"ensam [x]");
        expected.addEntry(u"ensam", u"", u"");
        ASSERT_TRUE(out.close());
        WordList loaded;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "raw.wql"), LoadResult::Native);
        EXPECT_EQ(describe(loaded), describe(expected));
    }
}

TEST_F(GlossaryFileTest, HeaderLineBreaksCannotBreakTheFileLayout) {
    WordList list;
    list.setComments(u"rad ett\r\nrad två");
    list.addEntry(u"hund", u"dog", u"");
    ASSERT_TRUE(saveGlossary(list, m_dir / "list.gls", false, false));
    WordList loaded;
    ASSERT_EQ(loadGlossary(loaded, m_dir / "list.gls"), LoadResult::Native);
    EXPECT_EQ(loaded.comments(), u"rad ett  rad två");
    EXPECT_EQ(describe(loaded).substr(describe(loaded).find('\n')), "\n0 hund|0 dog|\n");
}

TEST_F(GlossaryFileTest, SeveralMegabytesRoundTripInBothEncodings) {
    WordList list;
    list.setHeader(u"Svenska", u"Engelska", std::nullopt, std::nullopt, false, false, u"?",
                   std::nullopt);
    for (int i = 0; i < 60000; ++i) {
        const std::u16string n = text::fromUtf8(std::to_string(i));
        list.addEntry(u"ordet nummer " + n + u" * synonym", u"the word number " + n,
                      i % 3 == 0 ? u"anteckning " + n : u"",
                      {.flag1 = i % 2 == 0, .flag2 = i % 5 == 0});
    }
    for (bool unicode : {false, true}) {
        ASSERT_TRUE(saveGlossary(list, m_dir / "big.gls", false, unicode));
        EXPECT_GT(std::filesystem::file_size(m_dir / "big.gls"), (unicode ? 6u : 3u) << 20);
        WordList loaded;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "big.gls"), LoadResult::Native);
        EXPECT_TRUE(loaded == list);
    }
}

// Lines as another program may write them: a load stores them exactly as adding
// them by hand does, whether a line is taken as it stands or normalised first, in
// every encoding.
TEST_F(GlossaryFileTest, LoadedTextsAreNormalisedAsAddedOnes) {
    const std::u16string raw[] = {u"  glas *  * fönster [ ]  ",
                                  u"glass*window",
                                  u"ord",
                                  u"a\tb",
                                  u"x\x7Fy",
                                  u"[ ]",
                                  u"smörgås",
                                  u"kök  ",
                                  u"a [b]",
                                  u"hu\0nd"s,
                                  u" ",
                                  u"\x01",
                                  u"två  ord",
                                  u"*"};
    const std::size_t n = std::size(raw);
    WordList expected;
    for (std::size_t i = 0; i < 3 * n; ++i) {
        expected.addEntry(raw[i % n], raw[(i / 3 + 4) % n], raw[(i + 5) % n],
                          {.flag1 = i % 2 == 0, .skipEmpty = true});
    }
    for (TextEncoding encoding :
         {TextEncoding::Ansi, TextEncoding::Utf16LE, TextEncoding::Utf16BE, TextEncoding::Utf8}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "raw.gls", encoding));
        for (const char16_t* line :
             {u"Lexicor 2.3", u"", u"", u"", u"", u"1", u"0", u"", u"0", u"", u""}) {
            out.writeText(line);
            out.writeNewline();
        }
        for (std::size_t i = 0; i < 3 * n; ++i) {
            for (std::u16string_view line :
                 {std::u16string_view(i % 2 == 0 ? u"1 0" : u"0 0"),
                  std::u16string_view(raw[i % n]), std::u16string_view(raw[(i / 3 + 4) % n]),
                  std::u16string_view(raw[(i + 5) % n])}) {
                out.writeText(line);
                out.writeNewline();
            }
        }
        ASSERT_TRUE(out.close());
        WordList loaded;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "raw.gls"), LoadResult::Native);
        EXPECT_EQ(describe(loaded), describe(expected));
    }
    // A malformed UTF-8 sequence that would stand for a line end is replaced instead.
    writeBytes(m_dir / "overlong.gls",
               "\xEF\xBB\xBFLexicor 2.0\r\n\r\n\r\n\r\n\r\n1\r\n\r\n1 0\r\nx\xC0\x8Ay\r\nz\r\n");
    WordList loaded;
    ASSERT_EQ(loadGlossary(loaded, m_dir / "overlong.gls"), LoadResult::Native);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.word(0, 0), u"x\uFFFD\uFFFDy");
}

// Big enough to be encoded on workers, with every kind of line.
WordList bigList(int count) {
    WordList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::u16string n = text::fromUtf8(std::to_string(i));
        list.addEntry(u"ord " + n, u"word " + n, i % 7 == 0 ? u"å " + n : u"",
                      {.flag1 = i % 2 == 0, .flag2 = i % 3 == 0});
    }
    return list;
}

// Big lists are encoded in runs on workers; a text without an ANSI form in any run, the
// first, one in the middle or the last, still makes the whole file UTF-16.
TEST_F(GlossaryFileTest, BigListsSaveWholeAndInOrderWhereverATextNeedsUnicode) {
    constexpr int kCount = 300001;
    const WordList list = bigList(kCount);
    for (const int foreign : {-1, 5, 150000, kCount - 1}) {
        WordList copy = list;
        if (foreign >= 0) {
            copy.changeField(u"кошка", 1, foreign, false);
        }
        GlossaryFileInfo written;
        ASSERT_TRUE(saveGlossary(copy, m_dir / "big.gls", false, false, &written));
        EXPECT_EQ(written.encoding, foreign < 0 ? TextEncoding::Ansi : TextEncoding::Utf16LE)
            << foreign;
        WordList loaded;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "big.gls"), LoadResult::Native);
        EXPECT_TRUE(loaded == copy) << foreign;
    }
}

// The disk fails early in the ANSI file while workers still encode the runs after it,
// the last of them holding a text without an ANSI form: the save still starts again in
// UTF-16, and fails only if that file fails too.
TEST_F(GlossaryFileTest, BigListsStartAgainInUnicodeAfterAFailedAnsiWrite) {
    constexpr int kCount = 100000;
    WordList list = bigList(kCount);
    list.changeField(u"кошка", 1, kCount - 1, false);
    for (const bool onlyTheFirstFile : {true, false}) {
        writeBytes(m_dir / "big.gls", "old file");
        int files = 0;
        ScopedAtomicFileFault fault([&](AtomicFile::Step step, int count) {
            files += step == AtomicFile::Step::Create ? 1 : 0;
            const bool fails = step == AtomicFile::Step::Write && count == 2;
            return fails && (files == 1 || !onlyTheFirstFile) ? ENOSPC : 0;
        });
        GlossaryFileInfo written;
        EXPECT_EQ(saveGlossary(list, m_dir / "big.gls", false, false, &written), onlyTheFirstFile);
        EXPECT_EQ(files, 2);
        EXPECT_EQ(m_dir.names(), std::vector<std::string>{"big.gls"});
        if (onlyTheFirstFile) {
            EXPECT_EQ(written.encoding, TextEncoding::Utf16LE);
            WordList loaded;
            ASSERT_EQ(loadGlossary(loaded, m_dir / "big.gls"), LoadResult::Native);
            EXPECT_TRUE(loaded == list);
        } else {
            EXPECT_EQ(written.error, ENOSPC);
            EXPECT_EQ(readBytes(m_dir / "big.gls"), "old file");
        }
    }
}

TEST_F(GlossaryFileTest, HistoryLoadDropsUndoStatesAndSaveMarksOtherStatesUnsaved) {
    WordListHistory history;
    history.setUndoSize(10);
    history.edit().addEntry(u"x", u"y", u"");
    history.edit().addEntry(u"z", u"w", u"");
    history.undo();
    ASSERT_EQ(history.undoCount(), 1);
    ASSERT_EQ(history.redoCount(), 1);

    history.setFileName(u16(kData / "v23-ansi.gls"));
    EXPECT_EQ(loadGlossary(history), LoadResult::Native);
    EXPECT_EQ(history.undoCount(), 0);
    EXPECT_EQ(history.redoCount(), 0);
    EXPECT_EQ(history.current().count(), 3);
    EXPECT_TRUE(history.current().isSaved());

    // Load, change, save, undo: the restored state is not what the file holds.
    history.setFileName(u16(m_dir / "list.gls"));
    history.changeEntry(u"hund", u"dog", u"", 0, false);
    EXPECT_FALSE(history.current().isSaved());
    ASSERT_TRUE(saveGlossary(history, false, false));
    EXPECT_TRUE(history.current().isSaved());
    history.undo();
    EXPECT_FALSE(history.current().isSaved());
    history.redo();
    EXPECT_TRUE(history.current().isSaved());

    WordList saved;
    ASSERT_EQ(loadGlossary(saved, m_dir / "list.gls"), LoadResult::Native);
    EXPECT_TRUE(saved == history.current());

    history.setFileName();
    EXPECT_FALSE(saveGlossary(history, false, false));
    history.setFileName(u16(m_dir / "missing" / "list.gls"));
    EXPECT_FALSE(saveGlossary(history, false, false));
    EXPECT_EQ(loadGlossary(history), LoadResult::Failed);
}

TEST_F(GlossaryFileTest, OtherCodePagesSaveTheirOwnLettersAsAnsi) {
    struct Case {
        unsigned codePage;
        std::u16string word;
        std::u16string foreign; // has no form in that code page
    };
    for (const Case& c :
         {Case{1251, u"кошка", u"Ω"}, Case{1253, u"γάτα", u"ж"}, Case{932, u"猫とネコ", u"ą"}}) {
        text::setActiveAnsiCodePage(c.codePage);
        WordList list;
        list.addEntry(c.word, u"cat", u"");
        GlossaryFileInfo written;
        ASSERT_TRUE(saveGlossary(list, m_dir / "list.gls", false, false, &written));
        EXPECT_EQ(written.encoding, TextEncoding::Ansi) << c.codePage;
        EXPECT_EQ(text::toWide(readBytes(m_dir / "list.gls")).find(c.word), 29u) << c.codePage;
        WordList loaded;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "list.gls"), LoadResult::Native);
        EXPECT_TRUE(loaded == list) << c.codePage;

        list.changeField(c.foreign, 2, 0, false);
        ASSERT_TRUE(saveGlossary(list, m_dir / "list.gls", false, false, &written));
        EXPECT_EQ(written.encoding, TextEncoding::Utf16LE) << c.codePage;
        ASSERT_EQ(loadGlossary(loaded, m_dir / "list.gls"), LoadResult::Native);
        EXPECT_TRUE(loaded == list) << c.codePage;
    }
}

} // namespace lexicor::test
