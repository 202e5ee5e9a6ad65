#include "files/ClipboardFormats.h"

#include <vector>

#include <gtest/gtest.h>

#include "model/WordList.h"
#include "model/WordListHistory.h"
#include "text/CodePage.h"
#include "text/Utf.h"

namespace lexicor::test {

using std::string_literals::operator""s;

namespace {

struct Row {
    std::u16string word1;
    std::u16string word2;
    std::u16string note = {};
    bool flag1 = false;
    bool flag2 = false;
};

WordList makeList(const std::vector<Row>& rows) {
    WordList list;
    for (const Row& r : rows) {
        list.addEntry(r.word1, r.word2, r.note, {.flag1 = r.flag1, .flag2 = r.flag2});
    }
    return list;
}

std::string t(std::u16string_view s) {
    return text::toUtf8(s);
}

// Entries as "f1 word1|f2 word2|note" lines, so a failure shows the whole list.
std::string describe(const WordList& list) {
    std::string d;
    list.forEachEntry([&](int, const WordEntry& e) {
        d += (e.isFlagged(0) ? "1 " : "0 ") + t(e.word(0)) + "|" + (e.isFlagged(1) ? "1 " : "0 ") +
             t(e.word(1)) + "|" + t(e.note()) + "\n";
    });
    return d;
}

// What the records become once the entries have normalised them.
std::string describe(const std::vector<ClipboardRecord>& records) {
    WordList list;
    for (const ClipboardRecord& r : records) {
        list.addEntry(r.word1, r.word2, r.note, {.flag1 = r.flag1, .flag2 = r.flag2});
    }
    return describe(list);
}

std::vector<int> allIndices(const WordList& list) {
    std::vector<int> indices(static_cast<std::size_t>(list.count()));
    for (int i = 0; i < list.count(); ++i) {
        indices[static_cast<std::size_t>(i)] = i;
    }
    return indices;
}

class ClipboardFormatsTest : public ::testing::Test {
protected:
    void SetUp() override { text::setActiveAnsiCodePage(1252); }
    void TearDown() override { text::setActiveAnsiCodePage(0); }
};

struct PlainCase {
    const char* name;
    std::u16string text;
    std::string entries;
};

TEST_F(ClipboardFormatsTest, PlainTextLinesSplitAtTheFirstSeparatorOfTheOrder) {
    const PlainCase cases[] = {
        {"tab", u"hund\tdog", "0 hund|0 dog|\n"},
        {"note after second separator", u"hund;dog;djur", "0 hund|0 dog|djur\n"},
        {"third separator skips", u"a;b;c;d", ""},
        {"hyphen before space", u"to be - att vara", "0 to be|0 att vara|\n"},
        {"space", u"en bil", "0 en|0 bil|\n"},
        {"two spaces give a note", u"en röd bil", "0 en|0 röd|bil\n"},
        {"stars and spaces trimmed", u"* katt : cat *", "0 katt|0 cat|\n"},
        {"empty word 2", u"katt:", ""},
        {"empty word 1", u";dog", ""},
        {"word of spaces only", u"katt; ;djur", ""},
        {"word of an empty comment", u"katt=[ ] * ", ""},
        {"word of a comment", u"katt=[x]", "0 katt|0 [x]|\n"},
        {"no separator", u"katt", ""},
        {"only trim characters", u" *\t* ", ""},
        {"semicolon before colon", u"a:b;c", "0 a:b|0 c|\n"},
        {"comma before equals", u"a=b,c=d", "0 a=b|0 c=d|\n"},
        {"colon before bar", u"a|b:c", "0 a|b|0 c|\n"},
        {"bar before comma", u"a,b|c", "0 a,b|0 c|\n"},
        {"own text line, empty note", u"hund\tdog\t", "0 hund|0 dog|\n"},
        {"empty note between tabs kept empty", u"hund\tdog\t \t", "0 hund|0 dog|\n"},
        {"words normalised", u"kort*kortspel\tcard  [kort]", "0 kort * kortspel|0 card [kort]|\n"},
        {"separator found anew per line", u"a;b\r\nc d\r\ne\tf g\r\n",
         "0 a|0 b|\n0 c|0 d|\n0 e|0 f g|\n"},
        {"lines without CR", u"a;b\nc;d\n\ne;f", "0 a|0 b|\n0 c|0 d|\n0 e|0 f|\n"},
        {"lone CR", u"a;b\rc;d", "0 a|0 b|\n0 c|0 d|\n"},
        {"stops at NUL", u"a;b\r\n\0c;d\r\n"s, "0 a|0 b|\n"},
    };
    for (const PlainCase& c : cases) {
        EXPECT_EQ(describe(parsePlainClipboardText(c.text)), c.entries) << c.name;
    }
}

struct OwnCase {
    const char* name;
    std::u16string text;
    std::string entries;
};

TEST_F(ClipboardFormatsTest, OwnTextIsReadFiveLinesARecord) {
    const OwnCase cases[] = {
        {"one record", u"0\r\nhund [djur] * vovve\r\n1\r\ndog\r\nbra\r\n",
         "0 hund [djur] * vovve|1 dog|bra\n"},
        {"note without line end ends the text", u"1\r\na\r\n0\r\nb\r\nnote", "1 a|0 b|note\n"},
        {"truncated record dropped", u"0\r\na\r\n0\r\nb\r\n\r\n1\r\nc\r\n1\r\nd", "0 a|0 b|\n"},
        {"record cut inside its first line", u"0\r\na\r\n0\r\nb\r\n\r\n1", "0 a|0 b|\n"},
        {"flag is set unless exactly 0", u"\r\na\r\n00\r\nb\r\n\r\n 0\r\nc\r\nx\r\nd\r\n\r\n",
         "1 a|1 b|\n1 c|1 d|\n"},
        {"empty text", u"", ""},
        {"stops at NUL",
         u"0\r\na\r\n0\r\nb\r\n\r\n\0"
         u"1\r\nc\r\n1\r\nd\r\n\r\n"s,
         "0 a|0 b|\n"},
        {"NUL cuts a record", u"0\r\na\r\n0\0\r\nb\r\n\r\n"s, ""},
    };
    for (const OwnCase& c : cases) {
        EXPECT_EQ(describe(parseOwnClipboardText(c.text)), c.entries) << c.name;
    }
}

TEST_F(ClipboardFormatsTest, WritersGiveTheExactTexts) {
    const WordList list = makeList({{u"hund [djur] * vovve", u"dog", u"bra", false, true},
                                    {u"göra", u"do {sth}", u"", true, false}});
    const std::vector<int> both = {0, 1};

    EXPECT_EQ(clipboardPlainText(list, both, -1),
              u"hund [djur] * vovve\tdog\tbra\r\ngöra\tdo {sth}\t\r\n");
    EXPECT_EQ(clipboardPlainText(list, both, 1), u"dog\r\ndo {sth}\r\n");
    EXPECT_EQ(clipboardPlainText(list, both, 2), u"bra\r\n\r\n");
    EXPECT_EQ(clipboardOwnText(list, both),
              u"0\r\nhund [djur] * vovve\r\n1\r\ndog\r\nbra\r\n1\r\ngöra\r\n0\r\ndo {sth}\r\n\r\n");

    const std::vector<int> second = {1};
    EXPECT_EQ(clipboardRtf(list, second, -1),
              "{\\rtf1\\ansi\\ansicpg1252{\\b g\\u246?ra}{\\tab}{do \\{sth\\}}{\\tab}{}{\\par }}");
    EXPECT_EQ(clipboardRtf(list, both, 1),
              "{\\rtf1\\ansi\\ansicpg1252{\\b dog}{\\par }{do \\{sth\\}}{\\par }}");
    // The note column is never bold, even in an entry flagged in both languages.
    const WordList flagged = makeList({{u"a", u"b", u"c", true, true}});
    EXPECT_EQ(clipboardRtf(flagged, std::vector<int>{0}, 2),
              "{\\rtf1\\ansi\\ansicpg1252{c}{\\par }}");
    EXPECT_EQ(clipboardRtf(list, {}, -1), "{\\rtf1\\ansi\\ansicpg1252}");
}

struct RtfEscapeCase {
    const char* name;
    std::u16string note;
    std::string group;
};

TEST_F(ClipboardFormatsTest, RtfEscapesBackslashesBracesAndEveryCodeUnitAbove127) {
    const RtfEscapeCase cases[] = {
        {"euro", u"€", "{\\u8364?}"},
        {"fullwidth exclamation is negative", u"\uFF01", "{\\u-255?}"},
        {"highest code unit", u"\uFFFF", "{\\u-1?}"},
        {"first negative", u"\u8000", "{\\u-32768?}"},
        {"last positive", u"\u7FFF", "{\\u32767?}"},
        {"just above ASCII", u"\u0080", "{\\u128?}"},
        {"surrogate pair as two units", u"\U0001F600", "{\\u-10179?\\u-8704?}"},
        {"backslash doubled", u"a\\b", "{a\\\\b}"},
        {"backslash before a brace", u"\\{x}", "{\\\\\\{x\\}}"},
        {"trailing backslash", u"x\\", "{x\\\\}"},
    };
    for (const RtfEscapeCase& c : cases) {
        const WordList list = makeList({{u"w", u"v", c.note}});
        EXPECT_EQ(clipboardRtf(list, std::vector<int>{0}, 2),
                  "{\\rtf1\\ansi\\ansicpg1252" + c.group + "{\\par }}")
            << c.name;
    }
}

TEST_F(ClipboardFormatsTest, CopyOfAllColumnsPastesBackWithFlagsInBothEncodings) {
    const WordList source = makeList({{u"hund [djur] * vovve", u"dog", u"bra", false, true},
                                      {u"smörgås", u"sandwich €", u"", true, true},
                                      {u"katt", u"cat", u"0", false, false}});
    const ClipboardCopy copy = buildClipboardCopy(source, allIndices(source), -1);
    ASSERT_TRUE(copy.ownText && copy.ownAnsiText);
    EXPECT_EQ(copy.ansiText, text::toAnsi(copy.text));
    EXPECT_EQ(*copy.ownAnsiText, text::toAnsi(*copy.ownText));

    const std::pair<ClipboardFormat, std::string> blocks[] = {
        {ClipboardFormat::OwnUnicode, unicodeClipboardBlock(*copy.ownText)},
        {ClipboardFormat::OwnAnsi, ansiClipboardBlock(*copy.ownAnsiText)},
    };
    for (const auto& [format, block] : blocks) {
        EXPECT_EQ(describe(readClipboardRecords(format, block)), describe(source));
    }
    // A text editor gets TAB-separated lines, which paste back without the flags.
    EXPECT_EQ(describe(readClipboardRecords(ClipboardFormat::UnicodeText,
                                            unicodeClipboardBlock(copy.text))),
              "0 hund [djur] * vovve|0 dog|bra\n0 smörgås|0 sandwich €|\n0 katt|0 cat|0\n");
    EXPECT_TRUE(readClipboardRecords(ClipboardFormat::Rtf, ansiClipboardBlock(copy.rtf)).empty());
}

TEST_F(ClipboardFormatsTest, CopyOfOneColumnHasNoOwnFormatAndPastesBackNothing) {
    const WordList source = makeList({{u"göra", u"do"}});
    const ClipboardCopy copy = buildClipboardCopy(source, std::vector<int>{0}, 1);
    EXPECT_EQ(copy.text, u"do\r\n");
    EXPECT_EQ(copy.ansiText, "do\r\n");
    EXPECT_FALSE(copy.ownText);
    EXPECT_FALSE(copy.ownAnsiText);
    EXPECT_TRUE(readClipboardRecords(ClipboardFormat::UnicodeText, unicodeClipboardBlock(copy.text))
                    .empty());
}

TEST_F(ClipboardFormatsTest, BlocksEndWithNulAndReadWithOrWithoutOne) {
    EXPECT_EQ(unicodeClipboardBlock(u"aö€"), "a\0\xF6\0\xAC\x20\0\0"s);
    EXPECT_EQ(ansiClipboardBlock("ab"), "ab\0"s);
    EXPECT_EQ(text::toAnsi(u"ж€ö"), "?\x80\xF6");

    EXPECT_EQ(textFromUnicodeBlock("a\0\xF6\0\0\0b\0"s), u"aö");
    EXPECT_EQ(textFromUnicodeBlock("a\0\xF6\0"s), u"aö");
    EXPECT_EQ(textFromUnicodeBlock("a\0b"s), u"a");
    EXPECT_EQ(textFromUnicodeBlock(""), u"");
    EXPECT_EQ(textFromAnsiBlock("a\xF6\x80\0b"s), u"aö€");
    EXPECT_EQ(textFromAnsiBlock("a\xF6"), u"aö");
}

TEST_F(ClipboardFormatsTest, PasteInsertsInOrderAtThePositionAsOneUndoStep) {
    WordListHistory history;
    history.setUndoSize(10);
    history.current() = makeList({{u"a", u"1"}, {u"b", u"2"}, {u"c", u"3"}});
    history.current().setSaved(true);
    const std::string before = describe(history.current());

    // Three lines of which the middle one cannot be split.
    const auto records = parsePlainClipboardText(u"x;9\r\nnothing\r\ny|8\r\n");
    EXPECT_EQ(pasteClipboardRecords(history, records, 1), 2);
    EXPECT_EQ(describe(history.current()), "0 a|0 1|\n0 x|0 9|\n0 y|0 8|\n0 b|0 2|\n0 c|0 3|\n");
    EXPECT_FALSE(history.current().isSaved());
    EXPECT_EQ(history.undoCount(), 1);

    history.undo();
    EXPECT_EQ(describe(history.current()), before);
    EXPECT_TRUE(history.current().isSaved());
    history.redo();
    EXPECT_EQ(history.current().count(), 5);

    // At the end, and with flags from the own format.
    const auto own = parseOwnClipboardText(u"1\r\np\r\n0\r\nq\r\n\r\n0\r\nr\r\n1\r\ns\r\nn\r\n");
    EXPECT_EQ(pasteClipboardRecords(history, own, history.current().count()), 2);
    EXPECT_EQ(describe(history.current()),
              "0 a|0 1|\n0 x|0 9|\n0 y|0 8|\n0 b|0 2|\n0 c|0 3|\n1 p|0 q|\n0 r|1 s|n\n");
    EXPECT_EQ(history.undoCount(), 2);

    EXPECT_EQ(pasteClipboardRecords(history, {}, 0), 0);
    EXPECT_EQ(history.undoCount(), 2);
}

} // namespace

} // namespace lexicor::test
