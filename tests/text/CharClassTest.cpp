#include "text/CharClass.h"

#include <gtest/gtest.h>

namespace lexicor::test {

using namespace lexicor::text;

TEST(CharClass, LettersControlsAndLowerCase) {
    EXPECT_TRUE(isLetter(u'a'));
    EXPECT_TRUE(isLetter(u'Ö'));
    EXPECT_TRUE(isLetter(u'ж'));
    EXPECT_FALSE(isLetter(u'1'));
    EXPECT_FALSE(isLetter(u' '));
    EXPECT_FALSE(isLetter(u'['));
    EXPECT_FALSE(isLetter(char16_t(0xD800)));

    EXPECT_TRUE(isAsciiControl(u'\t'));
    EXPECT_TRUE(isAsciiControl(u'\0'));
    EXPECT_TRUE(isAsciiControl(char16_t(0x7F)));
    EXPECT_FALSE(isAsciiControl(char16_t(0x85))) << "controls from 128 up are left alone";
    EXPECT_FALSE(isAsciiControl(u' '));

    EXPECT_EQ(toLower(u"ÅÄÖ Hus ΣΑΣ"), u"åäö hus σασ");
}

} // namespace lexicor::test
