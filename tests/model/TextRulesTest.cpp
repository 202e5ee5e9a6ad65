#include "model/TextRules.h"

#include <gtest/gtest.h>

#include "model/Random.h"
#include "text/CharClass.h"

namespace lexicor::test {
namespace {

struct Conversion {
    const char* name;
    std::u16string input;
    std::u16string expected;
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.name;
}

class NormalizeWord : public testing::TestWithParam<Conversion> {};

TEST_P(NormalizeWord, StoresTheCleanedAlternatives) {
    EXPECT_EQ(normalizeWordText(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, NormalizeWord,
    testing::Values(Conversion{"JoinsBySpacedStar", u"kort*kortspel", u"kort * kortspel"},
                    Conversion{"TrimsAroundComment", u"  hus  [substantiv] ", u"hus [substantiv]"},
                    Conversion{"DropsEmptyAlternative", u"a * * b", u"a * b"},
                    Conversion{"EmptyCommentOnly", u"[ ]", u""}, Conversion{"StarOnly", u"*", u""},
                    Conversion{"MixedSpacesAndEmptyComment", u"  glas *  * fönster [ ]  ",
                               u"glas * fönster"},
                    Conversion{"EmptyCommentWithoutSpaces", u"a[]b", u"ab"},
                    Conversion{"EmptyCommentBetweenWords", u"a [ ] b", u"a b"},
                    Conversion{"RealCommentStays", u"a [x] b", u"a [x] b"},
                    Conversion{"NestedEmptyComments", u"x [ [ ] ]", u"x"},
                    Conversion{"ControlsBecomeSpaces", u"a\tb\n\r c", u"a b c"},
                    Conversion{"UnclosedBracketStays", u"bil [car", u"bil [car"},
                    Conversion{"NonAsciiSpaceIsKept", u"\u00a0hus", u"\u00a0hus"},
                    Conversion{"ControlInsideBracketsIsEmpty", u"hus [\t]", u"hus"}),
    [](const auto& info) { return std::string(info.param.name); });

std::u16string randomWord(Random& random) {
    const char16_t alphabet[] = {u' ', u'\t', u'[', u']', u'*', u'a', u'b'};
    std::u16string s;
    const std::uint32_t length = random.below(12);
    for (std::uint32_t k = 0; k < length; ++k) {
        s += alphabet[random.below(7)];
    }
    return s;
}

// A stored word is stored again unchanged, so saving and loading never alters it.
TEST(NormalizeWordText, IsIdempotent) {
    Random random(9);
    for (int i = 0; i < 20000; ++i) {
        const std::u16string s = randomWord(random);
        const std::u16string once = normalizeWordText(s);
        ASSERT_EQ(normalizeWordText(once), once)
            << "input of length " << s.size() << ": " << std::string(once.begin(), once.end());
    }
}

// The quick tests that skip normalising must say "normal" exactly when the full rules
// would change nothing.
TEST(NormalizeWordText, QuickTestsAgreeWithTheFullRules) {
    Random random(17);
    for (int i = 0; i < 50000; ++i) {
        const std::u16string s = randomWord(random);
        const std::string shown(s.begin(), s.end());
        ASSERT_EQ(isNormalWord(s), normalizeWordText(s) == s) << "word \"" << shown << "\"";
        ASSERT_EQ(isNormalText(s), normalizedText(s) == s) << "text \"" << shown << "\"";
    }
    EXPECT_TRUE(isNormalWord(u""));
    EXPECT_TRUE(isNormalWord(u"hus [x] * bo"));
    EXPECT_FALSE(isNormalWord(std::u16string(u"a\0b", 3))) << "a NUL becomes a space";
}

class StripComments : public testing::TestWithParam<Conversion> {};

TEST_P(StripComments, RemovesClosedGroupsFromTheInsideOut) {
    EXPECT_EQ(stripComments(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Words, StripComments,
    testing::Values(Conversion{"Nested", u"a [b [c] d] e", u"a e"},
                    Conversion{"PerAlternative", u"ord [x] * annat [y]", u"ord * annat"},
                    Conversion{"OnlyComment", u"[bara kommentar]", u""},
                    Conversion{"CommentedAlternativeDisappears", u"bil [car] * vagn",
                               u"bil * vagn"},
                    Conversion{"UnclosedStopsTheStripping", u"a [x] b [c", u"a [x] b [c"},
                    Conversion{"GroupsAfterUnclosedGo", u"a [c b [x]", u"a [c b"},
                    Conversion{"StrayClosingBracket", u"a ] b", u"a ] b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NormalizeText, CollapsesSpacesAndTrimsOneAtEachEnd) {
    std::u16string s = u"\t  två   ord \x7f";
    normalizeText(s);
    EXPECT_EQ(s, u"två ord");
    std::u16string empty;
    normalizeText(empty);
    EXPECT_EQ(empty, u"");
    EXPECT_EQ(normalizedText(u"\u2003x "), u"\u2003x") << "only U+0020 is trimmed";
}

TEST(SplitFirst, TakesTokensUntilTheLast) {
    std::u16string s = u"a*b**c";
    std::u16string token;
    EXPECT_TRUE(splitFirst(s, u"*", token));
    EXPECT_EQ(token, u"a");
    EXPECT_EQ(s, u"b**c");
    EXPECT_TRUE(splitFirst(s, u"*", token));
    EXPECT_TRUE(splitFirst(s, u"*", token));
    EXPECT_EQ(token, u"");
    EXPECT_FALSE(splitFirst(s, u"*", token));
    EXPECT_EQ(token, u"c");
    EXPECT_EQ(s, u"");
}

struct FindCase {
    const char* name;
    std::u16string text;
    std::u16string pattern;
    int start;
    bool ignoreCase;
    bool wildcards;
    bool wholeWord;
    int position;
    int end;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFind : public testing::TestWithParam<FindCase> {};

TEST_P(TextFind, FindsThePositionAndTheLastMatchedCharacter) {
    const FindCase& c = GetParam();
    int end = -2;
    EXPECT_EQ(textFind(c.text, c.pattern, c.start, c.ignoreCase, c.wildcards, c.wholeWord, &end),
              c.position);
    if (c.position >= 0) {
        EXPECT_EQ(end, c.end);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, TextFind,
    testing::Values(
        FindCase{"TrailingStarDropped", u"en katt", u"kat*", 0, false, true, false, 3, 5},
        FindCase{"TrailingStarDroppedWholeWordFails", u"en katt", u"kat*", 0, false, true, true, -1,
                 0},
        FindCase{"RestEndsTheWord", u"en katt", u"k*t", 0, false, true, true, 3, 6},
        FindCase{"RestWithoutWholeWord", u"en katt", u"k*t", 0, false, true, false, 3, 5},
        FindCase{"QuestionMarkWildcard", u"abc", u"a?c", 0, false, true, false, 0, 2},
        FindCase{"QuestionMarkIsLiteralWithout", u"abc", u"a?c", 0, false, false, false, -1, 0},
        FindCase{"LiteralQuestionMark", u"va? ja", u"a?", 0, false, false, false, 1, 2},
        FindCase{"IgnoreCase", u"En KATT", u"katt", 0, true, false, false, 3, 6},
        FindCase{"CaseMatters", u"En KATT", u"katt", 0, false, false, false, -1, 0},
        FindCase{"WholeWordSkipsInsideWords", u"katten katt", u"katt", 0, false, false, true, 7,
                 10},
        FindCase{"WholeWordSkipsWordStart", u"skatt katt", u"katt", 0, false, false, true, 6, 9},
        FindCase{"SwedishLettersAreLetters", u"åkatt katt", u"katt", 0, false, false, true, 6, 9},
        FindCase{"FromStart", u"abab", u"ab", 1, false, false, false, 2, 3},
        FindCase{"StartBeyondText", u"abab", u"ab", 9, false, false, false, -1, 0},
        FindCase{"TextShorterThanPattern", u"ab", u"abc", 0, false, true, false, -1, 0},
        FindCase{"RestNotFoundFailsWhole", u"ab cd", u"a*x", 0, false, true, false, -1, 0},
        FindCase{"SeveralStars", u"abcdef", u"a*c*f", 0, false, true, false, 0, 5},
        FindCase{"IgnoreCaseWithWildcards", u"Ör?", u"ö?", 0, true, true, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextMatcher, FoldsCaseAsTextFindDoesAcrossManyTexts) {
    // Every character of the first blocks must fold exactly as the platform mapping
    // does, including the Latin-1 ones that are folded without a call (× and ÷ are not
    // a letter pair).
    for (char16_t c = 1; c < 0x600; ++c) {
        const std::u16string lower(1, text::toLower(c));
        TextMatcher matcher(lower, true, false, false);
        ASSERT_EQ(matcher.find(std::u16string(1, c)), 0) << "U+" << std::hex << int(c);
        ASSERT_EQ(textFind(std::u16string(1, c), lower, 0, true, false, false), 0);
    }
    TextMatcher times(u"×", true, false, false);
    EXPECT_EQ(times.find(u"÷"), -1);

    // One matcher over texts of different lengths keeps nothing of the texts before.
    TextMatcher matcher(u"KATT", true, false, true);
    int end = -1;
    EXPECT_EQ(matcher.find(u"en svart KATT på taket", 0, &end), 9);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(matcher.find(u"kat"), -1);
    EXPECT_EQ(matcher.find(u"Kattunge"), -1);
    EXPECT_EQ(matcher.find(u"ÅÄÖ katt"), 4);
    TextMatcher exact(u"Katt", false, false, false);
    EXPECT_EQ(exact.find(u"katt Katt"), 5);
}

// What a search without wildcards means: the pattern's characters, case-folded when
// asked, at some position from start on, and with wholeWord no letter either side.
int plainFind(std::u16string_view text, std::u16string_view pattern, int start, bool ignoreCase,
              bool wholeWord) {
    const std::u16string t = ignoreCase ? text::toLower(text) : std::u16string(text);
    const std::u16string p = ignoreCase ? text::toLower(pattern) : std::u16string(pattern);
    for (std::size_t i = static_cast<std::size_t>(start); i + p.size() <= t.size(); ++i) {
        const bool letterBefore = i > 0 && text::isLetter(t[i - 1]);
        const bool letterAfter = i + p.size() < t.size() && text::isLetter(t[i + p.size()]);
        if (t.compare(i, p.size(), p) == 0 && !(wholeWord && (letterBefore || letterAfter)))
            return static_cast<int>(i);
    }
    return -1;
}

TEST(TextMatcher, FindsWhatAPlainScanFinds) {
    // Case pairs, letters beside non-letters, and characters beyond Latin-1 that fold
    // onto ASCII (Kelvin sign, dotted capital I) or onto each other (Greek sigma).
    const std::u16string alphabet = u"aAkK -\u212A\u0130i\u03A3\u03C3\u00C5\u00E5.";
    Random random(7);
    const auto pick = [&](int length) {
        std::u16string s;
        for (int i = 0; i < length; ++i)
            s += alphabet[random.below(static_cast<std::uint32_t>(alphabet.size()))];
        return s;
    };
    for (int round = 0; round < 4000; ++round) {
        const std::u16string text = pick(static_cast<int>(random.below(9)));
        const std::u16string pattern = pick(1 + static_cast<int>(random.below(3)));
        const bool ignoreCase = random.below(2) == 0;
        const bool wholeWord = random.below(2) == 0;
        TextMatcher matcher(pattern, ignoreCase, false, wholeWord);
        for (int start = 0; start <= static_cast<int>(text.size()) + 1; ++start) {
            const int expected = plainFind(text, pattern, start, ignoreCase, wholeWord);
            int end = -2;
            ASSERT_EQ(matcher.find(text, start, &end), expected)
                << "round " << round << " start " << start;
            if (expected >= 0) {
                ASSERT_EQ(end, expected + static_cast<int>(pattern.size()) - 1);
            }
        }
    }
}

TEST(ReplaceAll, NeverSearchesInsertedText) {
    std::u16string s = u"%to%to";
    EXPECT_EQ(replaceAll(s, u"%to", u"svenska", false), 2);
    EXPECT_EQ(s, u"svenskasvenska");

    std::u16string grow = u"aa";
    EXPECT_EQ(replaceAll(grow, u"a", u"aa", false), 2);
    EXPECT_EQ(grow, u"aaaa");
}

TEST(ReplaceAll, IgnoreCaseKeepsTheRestOfTheText) {
    std::u16string s = u"Hund och HUND";
    EXPECT_EQ(replaceAll(s, u"hund", u"Katt", true), 2);
    EXPECT_EQ(s, u"Katt och Katt");
    std::u16string unchanged = u"Hund";
    EXPECT_EQ(replaceAll(unchanged, u"hund", u"x", false), 0);
    EXPECT_EQ(replaceAll(unchanged, u"", u"x", false), 0) << "an empty find never loops";
    EXPECT_EQ(unchanged, u"Hund");
}

TEST(ToLowerText, MapsEveryCharacter) {
    EXPECT_EQ(toLowerText(u"ÅÄÖ Abc"), u"åäö abc");
}

} // namespace

} // namespace lexicor::test
