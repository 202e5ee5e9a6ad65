#include "resources/ResourceText.h"

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

const std::string kBitmap = "[bitmap 170]\nsize = 16 16\ncolour . = 000000\n" + [] {
    std::string rows;
    for (int i = 0; i < 16; ++i) {
        rows += "row = \"................\"\n";
    }
    return rows;
}();

} // namespace

TEST(ResourceText, ReadsEverySectionKind) {
    const std::string text = "\xEF\xBB\xBFlexicor-resources 1\r\n"
                             "# comment\r\n"
                             "\r\n"
                             "[strings]\r\n"
                             "  7 = \"Rätt \\\"svar\\\"\\r\\n\\t100%s \\\\ \xF0\x9F\x98\x80\"  \r\n"
                             "8=\"\"\n"
                             "[dialog 168]\n"
                             "title = \"Välj språk\"\n"
                             "1098 = \"quest\"\n"
                             "[menu 128]\n"
                             "popup 0 = \"&Arkiv\"\n"
                             "32855 = \"&1 Standard\\tCtrl+Alt+F1\"\n"
                             "[bitmap 5]\n"
                             "size = 2 1\n"
                             "colour . = 000000\n"
                             "colour # = 12aBcD\n"
                             "row = \"#.\"\n";
    ResourceTextError error;
    auto table = parseResourceText(text, ResourceTextKind::builtin, &error);
    ASSERT_TRUE(table) << error.line << ": " << error.message;
    EXPECT_EQ(table->string(7), u"Rätt \"svar\"\r\n\t100%s \\ \U0001F600");
    ASSERT_NE(table->findString(8), nullptr);
    EXPECT_EQ(*table->findString(8), u"");
    EXPECT_EQ(table->dialogTitle(168), u"Välj språk");
    EXPECT_EQ(table->dialogText(168, 1098), u"quest");
    EXPECT_EQ(table->menuPopupText(128, 0), u"&Arkiv");
    EXPECT_EQ(table->menuText(128, 32855), u"&1 Standard\tCtrl+Alt+F1");
    EXPECT_EQ(table->findMenuText(168, 1098), nullptr) << "sections do not mix";
    auto image = table->findImage(5);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0x12ABCD, 0x000000}));
}

// Resource texts are quoted as in the settings file, \uXXXX included, so a translator
// can write a no-break space or any other unit that is hard to type.
TEST(ResourceText, ReadsUnicodeEscapes) {
    auto table = parseResourceText(
        "lexicor-resources 1\n[strings]\n1 = \"a\\u00A0b\\u0001\\ud83d\\ude00\"\n",
        ResourceTextKind::builtin);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->string(1), (std::u16string{u'a', 0xA0, u'b', 0x01} + u"\U0001F600"));
}

struct Malformed {
    const char* name;
    std::string text;
    int line;
};

void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

class ResourceTextMalformed : public testing::TestWithParam<Malformed> {};

// Every fault refuses the whole text, and the reported line leads to it.
TEST_P(ResourceTextMalformed, IsRefused) {
    ResourceTextError error;
    EXPECT_FALSE(parseResourceText(GetParam().text, ResourceTextKind::builtin, &error));
    EXPECT_EQ(error.line, GetParam().line) << error.message;
    EXPECT_FALSE(error.message.empty());
}

const std::string H = "lexicor-resources 1\n";
const std::string S = H + "[strings]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceTextMalformed,
    testing::Values(
        Malformed{"empty", "", 0}, Malformed{"noHeader", "[strings]\n1 = \"a\"\n", 1},
        Malformed{"otherVersion", "lexicor-resources 2\n", 1},
        Malformed{"entryBeforeSection", H + "1 = \"a\"\n", 2},
        Malformed{"unknownSection", H + "[images]\n", 2},
        Malformed{"sectionWithoutNumber", H + "[dialog]\n", 2},
        Malformed{"unclosedSection", H + "[strings\n", 2},
        Malformed{"sectionTwice", H + "[menu 1]\n[menu 1]\n", 3},
        Malformed{"noEquals", S + "1 \"a\"\n", 3},
        Malformed{"idTooLarge", S + "65536 = \"a\"\n", 3},
        Malformed{"negativeId", S + "-1 = \"a\"\n", 3},
        Malformed{"wordAsId", S + "one = \"a\"\n", 3},
        Malformed{"idTwice", S + "1 = \"a\"\n1 = \"b\"\n", 4},
        Malformed{"unquoted", S + "1 = a\n", 3}, Malformed{"unterminated", S + "1 = \"abc\n", 3},
        Malformed{"quoteInside", S + "1 = \"a\"b\"\n", 3},
        Malformed{"textAfterQuote", S + "1 = \"a\" b\n", 3},
        Malformed{"unknownEscape", S + "1 = \"C:\\x\"\n", 3},
        Malformed{"loneBackslashAtEnd", S + "1 = \"a\\\"\n", 3},
        Malformed{"rawControl", S + "1 = \"a\x01z\"\n", 3},
        Malformed{"loneCarriageReturn", S + "1 = \"a\rb\"\n", 3},
        Malformed{"overlongUtf8", S + "1 = \"\xC0\xAF\"\n", 3},
        Malformed{"surrogateUtf8", S + "1 = \"\xED\xA0\x80\"\n", 3},
        Malformed{"truncatedUtf8", S + "1 = \"\xC3\"\n", 3},
        Malformed{"invalidUtf8InComment", S + "# \xFF\n", 3},
        Malformed{"popupWithoutIndex", H + "[menu 1]\npopup = \"a\"\n", 3},
        Malformed{"dialogTitleUnquoted", H + "[dialog 1]\ntitle = x\n", 3},
        Malformed{"rowBeforeSize", H + "[bitmap 1]\nrow = \".\"\n", 3},
        Malformed{"sizeZero", H + "[bitmap 1]\nsize = 0 4\n", 3},
        Malformed{"sizeTooLarge", H + "[bitmap 1]\nsize = 257 1\n", 3},
        Malformed{"badColour", H + "[bitmap 1]\nsize = 1 1\ncolour . = 00000G\n", 4},
        Malformed{"colourTwice",
                  H + "[bitmap 1]\nsize = 1 1\ncolour . = 000000\ncolour . = 111111\n", 5},
        Malformed{"colourSymbolLong", H + "[bitmap 1]\nsize = 1 1\ncolour .. = 000000\n", 4},
        Malformed{"undeclaredColour",
                  H + "[bitmap 1]\nsize = 1 1\ncolour . = 000000\nrow = \"x\"\n", 5},
        Malformed{"rowTooShort", H + "[bitmap 1]\nsize = 2 1\ncolour . = 000000\nrow = \".\"\n", 5},
        Malformed{"tooManyRows",
                  H + "[bitmap 1]\nsize = 1 1\ncolour . = 000000\nrow = \".\"\nrow = \".\"\n", 6},
        Malformed{"missingRows",
                  H + "[bitmap 1]\nsize = 1 2\ncolour . = 000000\nrow = \".\"\n[strings]\n", 2},
        Malformed{"truncatedAtEnd", H + "[bitmap 1]\nsize = 1 2\ncolour . = 000000\nrow = \".\"\n",
                  2}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(ResourceText, ModuleMustCarryOnlyItsSymbol) {
    const std::string strings = S + "1 = \"lexicor2.31\"\n";
    EXPECT_TRUE(parseResourceText(strings + kBitmap, ResourceTextKind::module));
    EXPECT_TRUE(parseResourceText(strings, ResourceTextKind::builtin));
    EXPECT_FALSE(parseResourceText(strings, ResourceTextKind::module)) << "no symbol";

    std::string small = H + "[bitmap 170]\nsize = 1 1\ncolour . = 000000\nrow = \".\"\n";
    EXPECT_FALSE(parseResourceText(small, ResourceTextKind::module)) << "not 16 x 16";
    EXPECT_TRUE(parseResourceText(small, ResourceTextKind::builtin));

    std::string other = kBitmap;
    other.replace(other.find("170"), 3, "171");
    EXPECT_FALSE(parseResourceText(strings + kBitmap + other, ResourceTextKind::module));
}

} // namespace lexicor::test
