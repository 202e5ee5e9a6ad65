#include "files/TextStream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "text/CodePage.h"

namespace lexicor::test {
namespace {

class TextStreamTest : public ::testing::Test {
protected:
    void SetUp() override { text::setActiveAnsiCodePage(1252); }
    void TearDown() override { text::setActiveAnsiCodePage(0); }

    std::vector<std::u16string>
    readAll(const std::string& bytes, TextEncoding* encoding = nullptr,
            TextStream::Unmarked unmarked = TextStream::Unmarked::Ansi) {
        writeBytes(m_dir / "in.txt", bytes);
        TextStream in;
        EXPECT_TRUE(in.openForReading(m_dir / "in.txt", unmarked));
        if (encoding) {
            *encoding = in.encoding();
        }
        std::vector<std::u16string> lines;
        std::u16string line = u"untouched";
        while (in.readLine(line)) {
            lines.push_back(line);
            if (lines.size() > 100000) {
                break;
            }
        }
        EXPECT_EQ(line, lines.empty() ? u"untouched" : lines.back())
            << "a failed read leaves its output alone";
        return lines;
    }

    TempDir m_dir;
};

struct ReadCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::u16string> lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

std::string repeated(char c, std::size_t n) {
    return std::string(n, c);
}

class TextStreamReadTest : public TextStreamTest, public ::testing::WithParamInterface<ReadCase> {};

using std::string_literals::operator""s;

const ReadCase kReadCases[] = {
    {"Utf16LeMark", "\xFF\xFEh\0i\0"s, TextEncoding::Utf16LE, {u"hi"}},
    {"Utf16BeMark", "\xFE\xFF\0h\0i\0\r\0\n\x04\x3A"s, TextEncoding::Utf16BE, {u"hi", u"\u043A"}},
    {"Utf8Mark", "\xEF\xBB\xBF\xC3\xA5\xE2\x82\xAC", TextEncoding::Utf8, {u"å€"}},
    {"BrokenUtf8MarkIsAnsiFromTheStart", "\xEF\xBB\x41", TextEncoding::Ansi, {u"ï»A"}},
    {"ShortMarkIsAnsi", "\xEF\xBB", TextEncoding::Ansi, {u"ï»"}},
    {"OneByteFile", "x", TextEncoding::Ansi, {u"x"}},
    {"EmptyFileHasOneEmptyLine", "", TextEncoding::Ansi, {u""}},
    {"MarkOnly", "\xFF\xFE", TextEncoding::Utf16LE, {u""}},
    {"CrLfTwice", "a\r\n\r\nb", TextEncoding::Ansi, {u"a", u"", u"b"}},
    {"FinalLineEndGivesFinalEmptyLine", "a\n", TextEncoding::Ansi, {u"a", u""}},
    {"LoneCrAndLoneLf", "a\rb\nc\r\rd", TextEncoding::Ansi, {u"a", u"b", u"c", u"", u"d"}},
    {"LfCrIsTwoLineEnds", "a\n\rb", TextEncoding::Ansi, {u"a", u"", u"b"}},
    {"AnsiIsWindows1252", "\xE5\x80\x81", TextEncoding::Ansi, {u"å€\u0081"}},
    {"NulKeepsTheRestOfTheLine", "a\0b\r\nc"s, TextEncoding::Ansi, {u"a\0b"s, u"c"}},
    {"NulInUtf16", "\xFF\xFE\0\0z\0"s, TextEncoding::Utf16LE, {u"\0z"s}},
    {"FourByteUtf8IsASurrogatePair",
     "\xEF\xBB\xBF\xF0\x9F\x98\x80",
     TextEncoding::Utf8,
     {u"\U0001F600"}},
    // A damaged sequence never takes the line end after it.
    {"Utf8LeadBeforeALineEnd",
     "\xEF\xBB\xBF"
     "a\xE0\r\nb\xF0\x9F\nc",
     TextEncoding::Utf8,
     {u"a\uFFFD", u"b\uFFFD\uFFFD", u"c"}},
    {"OverlongAndSurrogateUtf8AreReplaced",
     "\xEF\xBB\xBF"
     "\xC0\xAF\xED\xA0\x80",
     TextEncoding::Utf8,
     {u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"}},
    {"StrayContinuationByte",
     "\xEF\xBB\xBF"
     "a\x80z",
     TextEncoding::Utf8,
     {u"a\uFFFDz"}},
    {"TruncatedUtf8SequenceAtEnd",
     "\xEF\xBB\xBF"
     "a\xE2\x82",
     TextEncoding::Utf8,
     {u"a\uFFFD\uFFFD"}},
    {"SurrogatePairsPassThroughUtf16",
     "\xFF\xFE\x3D\xD8\x00\xDE"s,
     TextEncoding::Utf16LE,
     {u"\U0001F600"}},
    {"OddTrailingByteInUtf16IsDropped",
     "\xFF\xFE"
     "a\0b"s,
     TextEncoding::Utf16LE,
     {u"a"}},
    // The file is read 64 KB at a time.
    {"CrLfAcrossTheBufferEdge",
     repeated('x', 65535) + "\r\nyy",
     TextEncoding::Ansi,
     {std::u16string(65535, u'x'), u"yy"}},
    {"Utf8SequenceAcrossTheBufferEdge",
     "\xEF\xBB\xBF" + repeated('x', 65532) + "\xC3\xA5\nz",
     TextEncoding::Utf8,
     {std::u16string(65532, u'x') + u"å", u"z"}},
    {"LineOfManyBuffers",
     repeated('q', 200000) + "\nr",
     TextEncoding::Ansi,
     {std::u16string(200000, u'q'), u"r"}},
    {"LongLine", repeated('q', 5000), TextEncoding::Ansi, {std::u16string(5000, u'q')}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextStreamReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A reader told that a file without a mark may be UTF-8 checks the whole file first.
class TextStreamUnmarkedTest : public TextStreamTest,
                               public ::testing::WithParamInterface<ReadCase> {};

const ReadCase kUnmarkedCases[] = {
    {"AsciiOnly", "hund\r\ndog", TextEncoding::Utf8, {u"hund", u"dog"}},
    {"Utf8WithLf",
     "h\xC3\xA4st\nb\xC3\xA5t\n\xC3\xB6",
     TextEncoding::Utf8,
     {u"häst", u"båt", u"ö"}},
    {"Utf8WithCrLf", "h\xC3\xA4st\r\nb\xC3\xA5t\r\n", TextEncoding::Utf8, {u"häst", u"båt", u""}},
    {"Utf8MarkAsBefore", "\xEF\xBB\xBFh\xC3\xA4st", TextEncoding::Utf8, {u"häst"}},
    {"Utf16MarkAsBefore", "\xFF\xFEh\0"s, TextEncoding::Utf16LE, {u"h"}},
    {"Windows1252IsAnsi", "h\xE4st\r\nb\xE5t", TextEncoding::Ansi, {u"häst", u"båt"}},
    {"CutSequenceAtTheEndIsAnsi", "h\xC3\xA4st\nh\xC3", TextEncoding::Ansi, {u"hÃ¤st", u"hÃ"}},
    // The line reader would decode it; a well-formed check must not let it through.
    {"OverlongSequenceIsAnsi", "\xE0\x80\xAF", TextEncoding::Ansi, {u"à€¯"}},
    {"EmptyFile", "", TextEncoding::Utf8, {u""}},
    // The check reads 64 KB at a time, too.
    {"Utf8SequenceAcrossTheBlockEdge",
     repeated('x', 65535) + "\xC3\xA5",
     TextEncoding::Utf8,
     {std::u16string(65535, u'x') + u"å"}},
    {"AnsiByteAfterTheFirstBlock",
     repeated('x', 100000) + "\xE5",
     TextEncoding::Ansi,
     {std::u16string(100000, u'x') + u"å"}},
    {"AnsiByteAtTheBlockEdge",
     repeated('x', 65535) + "\xE5z",
     TextEncoding::Ansi,
     {std::u16string(65535, u'x') + u"åz"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextStreamUnmarkedTest, ::testing::ValuesIn(kUnmarkedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_P(TextStreamReadTest, ReadsLines) {
    const ReadCase& c = GetParam();
    TextEncoding encoding{};
    EXPECT_EQ(readAll(c.bytes, &encoding), c.lines);
    EXPECT_EQ(encoding, c.encoding);
}

TEST_P(TextStreamUnmarkedTest, ReadsUtf8OnlyWhenTheWholeFileIsWellFormed) {
    const ReadCase& c = GetParam();
    TextEncoding encoding{};
    EXPECT_EQ(readAll(c.bytes, &encoding, TextStream::Unmarked::Utf8WhenWellFormed), c.lines);
    EXPECT_EQ(encoding, c.encoding);
}

TEST_F(TextStreamTest, MissingFileIsNotOpenAndAtEnd) {
    TextStream in;
    EXPECT_FALSE(in.openForReading(m_dir / "missing.txt"));
    EXPECT_FALSE(in.isOpen());
    EXPECT_TRUE(in.atEnd());
    std::u16string line;
    EXPECT_FALSE(in.readLine(line));
    EXPECT_FALSE(in.openForReading(m_dir.path())) << "a folder is not a text file";
    // Opening a pipe would wait for a writer; a device may never end.
    ASSERT_EQ(::mkfifo((m_dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(in.openForReading(m_dir / "pipe"));
    EXPECT_FALSE(in.openForReading(std::filesystem::path("/dev/zero")));
}

TEST_F(TextStreamTest, NarrowLinesAreRawAnsiOrConvertedWithLossyFlag) {
    writeBytes(m_dir / "ansi.txt", "1 \xE5\r\n");
    TextStream ansi;
    ASSERT_TRUE(ansi.openForReading(m_dir / "ansi.txt"));
    std::string narrow;
    ASSERT_TRUE(ansi.readNarrowLine(narrow));
    EXPECT_EQ(narrow, "1 \xE5");
    EXPECT_FALSE(ansi.lossyConversion());

    writeBytes(m_dir / "wide.txt", std::string("\xFF\xFE"
                                               "1\0\r\0\n\0\x3A\x04",
                                               10));
    TextStream wide;
    ASSERT_TRUE(wide.openForReading(m_dir / "wide.txt"));
    ASSERT_TRUE(wide.readNarrowLine(narrow));
    EXPECT_EQ(narrow, "1");
    EXPECT_FALSE(wide.lossyConversion());
    ASSERT_TRUE(wide.readNarrowLine(narrow));
    EXPECT_EQ(narrow, "?");
    EXPECT_TRUE(wide.lossyConversion());
}

struct WriteCase {
    const char* name;
    TextEncoding encoding;
    std::string bytes;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class TextStreamWriteTest : public TextStreamTest,
                            public ::testing::WithParamInterface<WriteCase> {};

TEST_P(TextStreamWriteTest, WritesMarkTextAndLineEnd) {
    const WriteCase& c = GetParam();
    TextStream out;
    ASSERT_TRUE(out.openForWriting(m_dir / "out.txt", c.encoding));
    out.writeText(u"å");
    out.writeChar(u'\u20AC');
    out.writeNewline();
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readBytes(m_dir / "out.txt"), c.bytes);
    EXPECT_FALSE(out.lossyConversion());
}

using std::string_literals::operator""s;

INSTANTIATE_TEST_SUITE_P(Encodings, TextStreamWriteTest,
                         ::testing::Values(WriteCase{"Ansi", TextEncoding::Ansi, "\xE5\x80\r\n"},
                                           WriteCase{"Utf16BE", TextEncoding::Utf16BE,
                                                     "\xFE\xFF\0\xE5\x20\xAC\0\r\0\n"s},
                                           WriteCase{"Utf16LE", TextEncoding::Utf16LE,
                                                     "\xFF\xFE\xE5\0\xAC\x20\r\0\n\0"s},
                                           WriteCase{"Utf8", TextEncoding::Utf8,
                                                     "\xEF\xBB\xBF\xC3\xA5\xE2\x82\xAC\r\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextStreamTest, EveryEncodingRoundTripsManyLinesExactly) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 3000; ++i) {
        lines.push_back(u"rad " + std::u16string(static_cast<std::size_t>(i % 37), u'ä') + u"\0x"s);
    }
    lines.push_back(u"");
    for (TextEncoding encoding :
         {TextEncoding::Ansi, TextEncoding::Utf16BE, TextEncoding::Utf16LE, TextEncoding::Utf8}) {
        std::vector<std::u16string> written = lines;
        if (encoding != TextEncoding::Ansi) {
            written.push_back(u"кошка \U0001F600");
        }
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "round.txt", encoding));
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (i > 0) {
                out.writeNewline();
            }
            out.writeText(written[i]);
        }
        ASSERT_TRUE(out.close());
        TextEncoding detected{};
        EXPECT_EQ(readAll(readBytes(m_dir / "round.txt"), &detected), written);
        EXPECT_EQ(detected, encoding);
    }
}

// Lines of every length, so that line ends and whole groups of lines fall across the
// edges of the reading buffer, one line longer than the buffer among them.
TEST_F(TextStreamTest, GroupsOfLinesReadAsSingleLinesDo) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 20002; ++i) {
        lines.push_back(std::u16string(static_cast<std::size_t>(i * 7 % 53), u'å') + u"\r"s);
    }
    lines[12345] = std::u16string(100000, u'ö') + u"\r";
    // The file ends in a line that is not empty, one after the last whole group.
    lines.back().pop_back();
    for (TextEncoding encoding :
         {TextEncoding::Ansi, TextEncoding::Utf16BE, TextEncoding::Utf16LE, TextEncoding::Utf8}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "lines.txt", encoding));
        for (const std::u16string& line : lines) {
            out.writeText(line);
        }
        ASSERT_TRUE(out.close());
        const std::vector<std::u16string> single = readAll(readBytes(m_dir / "lines.txt"));
        ASSERT_EQ(single.size(), 20002u);

        TextStream in;
        ASSERT_TRUE(in.openForReading(m_dir / "lines.txt"));
        std::vector<std::u16string> grouped;
        std::array<std::u16string_view, 3> group;
        while (in.readLines(group)) {
            grouped.insert(grouped.end(), group.begin(), group.end());
        }
        EXPECT_TRUE(in.atEnd());
        ASSERT_EQ(grouped.size(), single.size() - 1);
        EXPECT_TRUE(std::equal(grouped.begin(), grouped.end(), single.begin()));
        // The group the file cut short: its one line, then empty views.
        EXPECT_EQ(group[0], single.back());
        EXPECT_TRUE(group[1].empty() && group[2].empty());
    }
}

// Groups of lines in which one letter outside ASCII, or one without an ANSI byte, sits
// at every place of lines of every short length; runs long enough to fill several
// buffers, and one line longer than a buffer.
std::vector<std::vector<std::u16string>> lineGroups() {
    std::vector<std::vector<std::u16string>> groups;
    for (int round = 0; round < 100; ++round) {
        for (std::size_t length = 0; length <= 12; ++length) {
            for (std::size_t at = 0; at <= length; ++at) {
                std::u16string line(length, static_cast<char16_t>(u'a' + round % 26));
                if (at < length) {
                    line[at] = round == 7 && length == 9 ? u'\u03A9' : u'\u00E4';
                }
                if (groups.empty() || groups.back().size() > at % 4) {
                    groups.emplace_back();
                }
                groups.back().push_back(line);
            }
        }
    }
    groups.push_back({u"före", std::u16string(70000, u'x'), u"efter"});
    return groups;
}

TEST_F(TextStreamTest, LinesWrittenTogetherAreTheBytesOfWritingThemOneByOne) {
    const auto groups = lineGroups();
    for (TextEncoding encoding :
         {TextEncoding::Ansi, TextEncoding::Utf16BE, TextEncoding::Utf16LE, TextEncoding::Utf8}) {
        TextStream together;
        TextStream oneByOne;
        ASSERT_TRUE(together.openForWriting(m_dir / "together.txt", encoding));
        ASSERT_TRUE(oneByOne.openForWriting(m_dir / "one.txt", encoding));
        for (const auto& group : groups) {
            const std::vector<std::u16string_view> views(group.begin(), group.end());
            together.writeLines(views);
            for (const std::u16string& line : group) {
                oneByOne.writeText(line);
                oneByOne.writeNewline();
            }
        }
        EXPECT_EQ(together.unmappable(), oneByOne.unmappable());
        EXPECT_EQ(together.lossyConversion(), oneByOne.lossyConversion());
        ASSERT_TRUE(together.close());
        ASSERT_TRUE(oneByOne.close());
        const std::string bytes = readBytes(m_dir / "together.txt");
        EXPECT_GT(bytes.size(), 2u * TextStream::kBufferSize);
        EXPECT_TRUE(bytes == readBytes(m_dir / "one.txt")) << static_cast<int>(encoding);
    }
}

TEST_F(TextStreamTest, AnsiLinesTogetherStillMarkTextsWithoutAnAnsiForm) {
    for (const auto& [codePage, lines, unmappable] :
         std::vector<std::tuple<unsigned, std::vector<std::u16string_view>, bool>>{
             {1252, {u"smörgås", u"hund"}, false},
             {1252, {u"hund", u"кошка"}, true},
             {932, {u"猫", u"ネコ"}, false},
             {932, {u"猫", u"ą"}, true}}) {
        text::setActiveAnsiCodePage(codePage);
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "out.txt", TextEncoding::Ansi));
        out.writeLines(lines);
        EXPECT_EQ(out.unmappable(), unmappable) << codePage;
        ASSERT_TRUE(out.close());
        EXPECT_EQ(text::toWide(readBytes(m_dir / "out.txt")).substr(0, lines[0].size()), lines[0])
            << codePage;
    }
}

TEST_F(TextStreamTest, AnsiWriterMarksLossyConversion) {
    TextStream out;
    ASSERT_TRUE(out.openForWriting(m_dir / "out.txt", TextEncoding::Ansi));
    out.writeText(u"кот");
    EXPECT_TRUE(out.lossyConversion());
    ASSERT_TRUE(out.close());
    EXPECT_EQ(readBytes(m_dir / "out.txt"), "???");
}

TEST_F(TextStreamTest, FailedWriteMakesCloseFailAndKeepsTheOldFile) {
    writeBytes(m_dir / "out.txt", "old");
    for (AtomicFile::Step failing : {AtomicFile::Step::Write, AtomicFile::Step::Rename}) {
        ScopedAtomicFileFault fault(
            [failing](AtomicFile::Step step, int) { return step == failing ? ENOSPC : 0; });
        TextStream out;
        ASSERT_TRUE(out.openForWriting(m_dir / "out.txt", TextEncoding::Utf16LE));
        for (int i = 0; i < 50000; ++i) {
            out.writeText(u"ord");
        }
        EXPECT_FALSE(out.close());
        EXPECT_EQ(out.error(), ENOSPC);
        EXPECT_EQ(readBytes(m_dir / "out.txt"), "old");
        EXPECT_EQ(m_dir.names(), std::vector<std::string>{"out.txt"});
    }
    TextStream out;
    EXPECT_FALSE(out.openForWriting(m_dir / "no" / "out.txt", TextEncoding::Ansi));
    EXPECT_FALSE(out.isOpen());
    EXPECT_FALSE(out.close());
}

} // namespace lexicor::test
