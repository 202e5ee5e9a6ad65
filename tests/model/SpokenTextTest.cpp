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

TEST(LanguageCode, AChoiceMayNameOneOfTheServicesVoices) {
    std::vector<std::u16string> choices;
    setLanguageChoice(choices, u"Engelska", "en-GB", u"English (Great Britain)+Andy");
    EXPECT_EQ(choices,
              (std::vector<std::u16string>{u"Engelska=en-GB/English (Great Britain)+Andy"}));
    struct Case {
        const char* name;
        std::u16string line;
        std::u16string languageName;
        std::string code;
        std::u16string voice;
    };
    const Case cases[] = {
        {"voice", choices[0], u"Engelska", "en-GB", u"English (Great Britain)+Andy"},
        {"voice with = and /", u"Tyska=de/a=b/c", u"Tyska", "de", u"a=b/c"},
        {"name with =", u"a=b=sv/Röst", u"a=b", "sv", u"Röst"},
        {"name with / and no voice", u"Norska/bokmål=nb", u"Norska/bokmål", "nb", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VoiceChoice choice = voiceChoiceOf(c.languageName, {c.line});
        EXPECT_EQ(choice.code, c.code);
        EXPECT_EQ(choice.voice, c.voice);
        EXPECT_EQ(languageChoiceNames({c.line}), std::vector<std::u16string>{c.languageName});
    }

    setLanguageChoice(choices, u"Engelska", "en");
    EXPECT_EQ(choices, (std::vector<std::u16string>{u"Engelska=en"})) << "the voice goes with it";
    EXPECT_EQ(voiceChoiceOf(u"Tyska", choices).code, "de") << "the table without a choice";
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
