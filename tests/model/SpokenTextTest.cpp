#include "model/SpokenText.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

TEST(SpokenText, ReadsAlternativesWithAPauseAndLeavesCommentsOut) {
    EXPECT_EQ(spokenText(u"hus"), u"hus");
    EXPECT_EQ(spokenText(u"kort * kortspel"), u"kort, kortspel");
    EXPECT_EQ(spokenText(u"to run [irr.] * to race"), u"to run, to race");
    EXPECT_EQ(spokenText(u"[bara kommentar] * bil"), u"bil");
    EXPECT_EQ(spokenText(u"[ ]"), u"");
    // An unclosed bracket is part of the word, as everywhere else.
    EXPECT_EQ(spokenText(u"bil [car"), u"bil [car");
}

TEST(LanguageCode, KnowsSwedishEnglishAndOwnNamesInAnyCase) {
    struct Case {
        std::u16string name;
        std::string code;
    };
    const Case cases[] = {
        {u"Engelska", "en"}, {u"ENGLISH", "en"},
        {u"Tyska", "de"},    {u"Deutsch", "de"},
        {u"franska", "fr"},  {u"Français", "fr"},
        {u"Svenska", "sv"},  {u"  Norska ", "nb"},
        {u"Русский", "ru"},  {u"Spanska [Latinamerika]", "es"},
        {u"Klingonska", ""}, {u"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageCodeOf(c.name), c.code) << std::string(c.name.begin(), c.name.end());
    }
}

TEST(LanguageCode, TheUsersChoiceComesFirst) {
    std::vector<std::u16string> choices;
    setLanguageChoice(choices, u"Engelska", "en-GB");
    setLanguageChoice(choices, u"Klingonska", "tlh");
    EXPECT_EQ(languageCodeOf(u"engelska", choices), "en-GB");
    EXPECT_EQ(languageCodeOf(u"Klingonska", choices), "tlh");
    EXPECT_EQ(languageCodeOf(u"Tyska", choices), "de");

    setLanguageChoice(choices, u"ENGELSKA", "en-US");
    EXPECT_EQ(choices.size(), 2u);
    EXPECT_EQ(languageCodeOf(u"Engelska", choices), "en-US");
    setLanguageChoice(choices, u"Engelska", "");
    EXPECT_EQ(languageCodeOf(u"Engelska", choices), "en");
}

TEST(LanguageCode, ABrokenChoiceLineIsIgnored) {
    const std::vector<std::u16string> choices{u"Engelska", u"Tyska=dé", u"=fr"};
    EXPECT_EQ(languageCodeOf(u"Engelska", choices), "en");
    // A code that is not ASCII gives no voice rather than a garbled one.
    EXPECT_EQ(languageCodeOf(u"Tyska", choices), "");
}

TEST(LanguageCode, ListsTheTablesCodesOnceAndTheChosenNames) {
    const std::vector<std::string> codes = knownLanguageCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "sv"), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "de"), 1);
    const std::vector<std::u16string> choices{u"Engelska=en-GB", u"Broken", u"=fr", u"a=b=c"};
    EXPECT_EQ(languageChoiceNames(choices), (std::vector<std::u16string>{u"Engelska", u"a=b"}));
}

} // namespace
} // namespace lexicor::test
