#include "quiz/AnswerCheck.h"

#include <gtest/gtest.h>

#include "model/WordEntry.h"
#include "quiz/QuizText.h"

namespace lexicor::test {
namespace {

struct CheckCase {
    const char* name;
    std::u16string expected; // stored as an entry's language 2 text
    std::u16string answer;
    int characterCheck;
    bool ignoreCase;
    int result;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAnswer : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckAnswer, JudgesAgainstTextAlternativesAndComments) {
    const CheckCase& c = GetParam();
    const WordEntry entry(u"fråga", c.expected);
    EXPECT_EQ(check(entry, 1, c.answer, {c.characterCheck, c.ignoreCase}), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CheckAnswer,
    testing::Values(
        CheckCase{"CommentLeftOut", u"to run [verb]", u"to run", 0, false, 1},
        CheckCase{"CommentTypedWithoutBrackets", u"to run [verb]", u"to run verb", 0, false, 1},
        CheckCase{"CommentTypedWithBrackets", u"to run [verb]", u"to run [verb]", 0, false, 1},
        CheckCase{"UnclosedTypedComment", u"to run [verb]", u"to run [verb", 0, false, 0},
        CheckCase{"FirstOfSeveral", u"hund * vovve", u"hund", 0, false, 2},
        CheckCase{"SecondOfSeveral", u"hund * vovve", u"vovve", 0, false, 2},
        CheckCase{"WholeTextOfSeveral", u"hund * vovve", u"hund * vovve", 0, false, 1},
        CheckCase{"UntidiedStarsAllCharacters", u"hund * vovve", u"hund*vovve", 0, false, 0},
        CheckCase{"UntidiedStarsLettersOnly", u"hund * vovve", u"hund*vovve", 1, false, 1},
        CheckCase{"CaseCounts", u"Hund", u"hund", 0, false, 0},
        CheckCase{"CaseIgnored", u"Hund", u"hund", 0, true, 1},
        CheckCase{"CaseIgnoredBeyondAscii", u"ÄPPLE", u"äpple", 0, true, 1},
        CheckCase{"HyphenCounts", u"e-mail", u"email", 0, false, 0},
        CheckCase{"HyphenDroppedLettersOnly", u"e-mail", u"email", 1, false, 1},
        CheckCase{"HyphenDroppedLettersAndSpaces", u"e-mail", u"email", 2, false, 1},
        CheckCase{"SpaceDroppedLettersOnly", u"ice cream", u"icecream", 1, false, 1},
        CheckCase{"SpaceKeptLettersAndSpaces", u"ice cream", u"icecream", 2, false, 0},
        CheckCase{"DigitsAreNotLetters", u"R2-D2", u"RD", 1, false, 1},
        CheckCase{"EmptyAgainstEmpty", u"", u"", 1, false, 0},
        CheckCase{"PunctuationOnlyLettersOnly", u"?!", u"...", 1, false, 1},
        CheckCase{"PunctuationOnlyAllCharacters", u"?!", u"...", 0, false, 0},
        CheckCase{"AlternativeWithCommentLeftOut", u"springa [oregelbundet] * löpa", u"springa", 0,
                  false, 2},
        CheckCase{"AlternativeWithCommentUnbracketed", u"katt [djur] * mjau", u"katt djur", 0,
                  false, 2},
        CheckCase{"CommentAndCaseTogether", u"To Run [Verb]", u"to run", 0, true, 1},
        CheckCase{"WrongWord", u"hund * vovve", u"katt", 2, true, 0}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckAnswer, UsesTheLanguageAsked) {
    const WordEntry entry(u"hund", u"dog");
    EXPECT_EQ(check(entry, 0, u"hund", {}), 1);
    EXPECT_EQ(check(entry, 0, u"dog", {}), 0);
}

TEST(Normalise, FiltersCharactersThenFoldsCase) {
    EXPECT_EQ(normalise(u"Ice-Cream 2!", {0, false}), u"Ice-Cream 2!");
    EXPECT_EQ(normalise(u"Ice-Cream 2!", {1, false}), u"IceCream");
    EXPECT_EQ(normalise(u"Ice-Cream 2!", {2, true}), u"icecream ");
    EXPECT_EQ(normalise(u"Ångström", {0, true}), u"ångström");
}

TEST(FillTemplate, FillsPlaceholdersAndKeepsVariables) {
    EXPECT_EQ(fillTemplate(u"%s av %s (%s%%)", {u"1", u"2", u"50"}), u"1 av 2 (50%)");
    EXPECT_EQ(fillTemplate(u"%s och %s", {u"a"}), u"a och ") << "a missing argument shows nothing";
    EXPECT_EQ(fillTemplate(u"\"%word\" %s 100%", {u"x"}), u"\"%word\" x 100%");
}

} // namespace

} // namespace lexicor::test
