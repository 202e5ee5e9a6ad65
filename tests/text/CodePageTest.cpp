#include "text/CodePage.h"

#include <gtest/gtest.h>

#include "text/Utf.h"

namespace lexicor::test {

using namespace lexicor::text;

class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override { setActiveAnsiCodePage(1252); }
    void TearDown() override { setActiveAnsiCodePage(0); }
};

TEST_F(CodePageTest, Windows1252RoundTripsEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::u16string wide = toWide(all);
    ASSERT_EQ(wide.size(), all.size());
    EXPECT_EQ(wide[0x80 - 1], u'€');
    EXPECT_EQ(wide[0xE5 - 1], u'å');
    EXPECT_EQ(wide[0x81 - 1], u'\u0081') << "undefined bytes come through as controls";
    bool lossy = false;
    EXPECT_EQ(toAnsi(wide, 0, 0, &lossy), all);
    EXPECT_FALSE(lossy);
}

TEST_F(CodePageTest, UnmappableCharactersUseTheDefaultAndSetLossy) {
    bool lossy = false;
    EXPECT_EQ(toAnsi(u"a\u03B1b", 0, 0, &lossy), "a?b");
    EXPECT_TRUE(lossy);
    lossy = false;
    EXPECT_EQ(toAnsi(u"\u03B1", 0, '#', &lossy), "#");
    EXPECT_TRUE(lossy);
    EXPECT_TRUE(isAnsiRepresentable(u"smörgåsbord €"));
    EXPECT_FALSE(isAnsiRepresentable(u"ā"));
    EXPECT_FALSE(isAnsiRepresentable(u"Ωmega"));
}

TEST_F(CodePageTest, OtherCodePagesGoThroughIcu) {
    EXPECT_EQ(toWide("\xE8", 1250), u"č");
    EXPECT_EQ(toWide("\xE4", 1251), u"д");
    bool lossy = false;
    EXPECT_EQ(toAnsi(u"дом", 1251, 0, &lossy), "\xE4\xEE\xEC");
    EXPECT_FALSE(lossy);
    toAnsi(u"å", 1251, 0, &lossy);
    EXPECT_TRUE(lossy);
}

TEST(CodePage, LocaleNamesMapToWindowsCodePages) {
    struct Case {
        const char* locale;
        unsigned codePage;
    };
    for (const Case& c : {Case{"sv_SE.UTF-8", 1252}, Case{"en_GB", 1252}, Case{"C", 1252},
                          Case{"pl_PL.UTF-8", 1250}, Case{"ru_RU", 1251}, Case{"el_GR", 1253},
                          Case{"zh_TW.UTF-8", 950}, Case{"zh_CN", 936}}) {
        EXPECT_EQ(ansiCodePageForLocale(c.locale), c.codePage) << c.locale;
    }
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
    EXPECT_EQ(fromUtf8("h\xC3\xA5s"), u"hås");
    EXPECT_EQ(toUtf8(u"hås"), "h\xC3\xA5s");
    EXPECT_EQ(fromUtf8("a\xFF"
                       "b"),
              u"a\uFFFDb");
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

} // namespace lexicor::test
