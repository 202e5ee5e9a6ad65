#include "text/QuotedText.h"

#include <ostream>

#include <gtest/gtest.h>

using namespace lexicor::text;

// Every UTF-16 text comes back unchanged, including what UTF-8 cannot carry.
TEST(QuotedText, RoundTripsEveryText) {
    const std::u16string texts[] = {
        u"",
        u"plain",
        u"Rätt \"svar\" C:\\mapp\r\n\t100%s",
        u"\U0001F600 and \u00a0",
        std::u16string{u'a', char16_t(0x01), char16_t(0x7F), u'b'},
        std::u16string{char16_t(0xD800)},
        std::u16string{char16_t(0xDC00), char16_t(0xD83D)},
    };
    for (const std::u16string& text : texts) {
        const std::string quoted = quoteText(text);
        const std::string line = quoted + " = rest";
        const QuotedText read = readQuotedText(line);
        EXPECT_TRUE(read.fault.empty()) << quoted << ": " << read.fault;
        EXPECT_EQ(read.text, text) << quoted;
        EXPECT_EQ(read.rest, " = rest") << quoted;
    }
}

// Stored files hold these forms, so they must not change.
TEST(QuotedText, WritesEscapesForWhatALineCannotHold) {
    EXPECT_EQ(quoteText(u"a\"b\\c\nd\re\tf"), R"("a\"b\\c\nd\re\tf")");
    EXPECT_EQ(quoteText(std::u16string{char16_t(0x1F), char16_t(0xDFFF)}), R"("\u001f\udfff")");
    EXPECT_EQ(quoteText(u"å\U0001F600"), "\"\xC3\xA5\xF0\x9F\x98\x80\"");
}

TEST(QuotedText, ReadsUpperCaseHexAndStopsAtTheFirstQuote) {
    const QuotedText read = readQuotedText(R"("\u00C5\u00e5" "b")");
    EXPECT_EQ(read.text, u"Åå");
    EXPECT_EQ(read.rest, R"( "b")");
}

struct Malformed {
    const char* name;
    std::string text;
};

// Test names and failures show the case by its name, not its bytes.
void PrintTo(const Malformed& c, std::ostream* os) {
    *os << c.name;
}

class QuotedTextMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(QuotedTextMalformed, IsAFault) {
    EXPECT_FALSE(readQuotedText(GetParam().text).fault.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTextMalformed,
    testing::Values(Malformed{"empty", ""}, Malformed{"unquoted", "abc"},
                    Malformed{"leadingBlank", " \"a\""}, Malformed{"unterminated", "\"abc"},
                    Malformed{"escapedClosingQuote", "\"a\\\""},
                    Malformed{"backslashAtEnd", "\"a\\"}, Malformed{"unknownEscape", "\"\\x\""},
                    Malformed{"shortUnicodeEscape", "\"\\u12\""},
                    Malformed{"unicodeEscapeNotHex", "\"\\u12g4\""},
                    Malformed{"unicodeEscapeSigned", "\"\\u-123\""},
                    Malformed{"invalidUtf8", "\"\xC3\x28\""},
                    Malformed{"surrogateUtf8", "\"\xED\xA0\x80\""}),
    [](const testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });
