#include "text/Collation.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace lexicor::test {

using namespace lexicor::text;

TEST(Collation, SwedishLettersFollowZAndCaseIsIgnored) {
    std::vector<std::u16string> words = {u"ö", u"z", u"å", u"ä", u"B", u"a"};
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return compareNoCase(a, b) < 0; });
    EXPECT_EQ(words, (std::vector<std::u16string>{u"a", u"B", u"z", u"å", u"ä", u"ö"}));
    EXPECT_EQ(compareNoCase(u"Hus", u"hus"), 0);
    EXPECT_NE(compareNoCase(u"e", u"é"), 0) << "accents are not ignored";
}

TEST(Collation, SortKeysOrderAsTheCompare) {
    const std::vector<std::u16string> words = {u"ö", u"z",   u"Å", u"ä", u"bil [car]",      u"bil",
                                               u"",  u"Bil", u"é", u"e", u"kort * kortspel"};
    for (const auto& a : words) {
        for (const auto& b : words) {
            const int byCompare = compareNoCase(a, b);
            const int byKey = sortKeyNoCase(a).compare(sortKeyNoCase(b));
            EXPECT_EQ(byCompare < 0, byKey < 0);
            EXPECT_EQ(byCompare == 0, byKey == 0);
        }
    }
}

TEST(Collation, PrefixCompareIsCaseInsensitiveOverNCharacters) {
    EXPECT_EQ(compareNoCasePrefix(u"Hundar", u"hund", 4), 0);
    EXPECT_EQ(compareNoCasePrefix(u"ÅSNA", u"åsn", 3), 0);
    EXPECT_LT(compareNoCasePrefix(u"hu", u"hund", 4), 0) << "a short text ends in NUL";
    EXPECT_NE(compareNoCasePrefix(u"katt", u"hund", 4), 0);
    EXPECT_EQ(compareNoCasePrefix(u"x", u"y", 0), 0);
}

} // namespace lexicor::test
