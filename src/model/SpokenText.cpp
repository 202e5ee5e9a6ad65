#include "model/SpokenText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/TextRules.h"

namespace lexicor {

namespace {

struct LanguageName {
    std::u16string_view name; // lower case
    std::string_view code;
};

// Glossary headers name their languages as the user writes them; these are the
// names people commonly use, in Swedish, English and the language's own form.
constexpr std::array kLanguageNames{
    LanguageName{u"svenska", "sv"},      LanguageName{u"swedish", "sv"},
    LanguageName{u"engelska", "en"},     LanguageName{u"english", "en"},
    LanguageName{u"tyska", "de"},        LanguageName{u"german", "de"},
    LanguageName{u"deutsch", "de"},      LanguageName{u"franska", "fr"},
    LanguageName{u"french", "fr"},       LanguageName{u"français", "fr"},
    LanguageName{u"spanska", "es"},      LanguageName{u"spanish", "es"},
    LanguageName{u"español", "es"},      LanguageName{u"italienska", "it"},
    LanguageName{u"italian", "it"},      LanguageName{u"italiano", "it"},
    LanguageName{u"portugisiska", "pt"}, LanguageName{u"portuguese", "pt"},
    LanguageName{u"português", "pt"},    LanguageName{u"nederländska", "nl"},
    LanguageName{u"holländska", "nl"},   LanguageName{u"dutch", "nl"},
    LanguageName{u"nederlands", "nl"},   LanguageName{u"danska", "da"},
    LanguageName{u"danish", "da"},       LanguageName{u"dansk", "da"},
    LanguageName{u"norska", "nb"},       LanguageName{u"norwegian", "nb"},
    LanguageName{u"norsk", "nb"},        LanguageName{u"finska", "fi"},
    LanguageName{u"finnish", "fi"},      LanguageName{u"suomi", "fi"},
    LanguageName{u"isländska", "is"},    LanguageName{u"icelandic", "is"},
    LanguageName{u"polska", "pl"},       LanguageName{u"polish", "pl"},
    LanguageName{u"polski", "pl"},       LanguageName{u"ryska", "ru"},
    LanguageName{u"russian", "ru"},      LanguageName{u"русский", "ru"},
    LanguageName{u"ukrainska", "uk"},    LanguageName{u"ukrainian", "uk"},
    LanguageName{u"tjeckiska", "cs"},    LanguageName{u"czech", "cs"},
    LanguageName{u"ungerska", "hu"},     LanguageName{u"hungarian", "hu"},
    LanguageName{u"rumänska", "ro"},     LanguageName{u"romanian", "ro"},
    LanguageName{u"grekiska", "el"},     LanguageName{u"greek", "el"},
    LanguageName{u"turkiska", "tr"},     LanguageName{u"turkish", "tr"},
    LanguageName{u"estniska", "et"},     LanguageName{u"estonian", "et"},
    LanguageName{u"lettiska", "lv"},     LanguageName{u"latvian", "lv"},
    LanguageName{u"litauiska", "lt"},    LanguageName{u"lithuanian", "lt"},
    LanguageName{u"kroatiska", "hr"},    LanguageName{u"croatian", "hr"},
    LanguageName{u"serbiska", "sr"},     LanguageName{u"serbian", "sr"},
    LanguageName{u"latin", "la"},        LanguageName{u"esperanto", "eo"},
    LanguageName{u"arabiska", "ar"},     LanguageName{u"arabic", "ar"},
    LanguageName{u"persiska", "fa"},     LanguageName{u"persian", "fa"},
    LanguageName{u"hebreiska", "he"},    LanguageName{u"hebrew", "he"},
    LanguageName{u"hindi", "hi"},        LanguageName{u"kinesiska", "zh"},
    LanguageName{u"chinese", "zh"},      LanguageName{u"japanska", "ja"},
    LanguageName{u"japanese", "ja"},     LanguageName{u"koreanska", "ko"},
    LanguageName{u"korean", "ko"},
};

// The name as compared: without comments, trimmed, lower case.
std::u16string comparable(std::u16string_view name) {
    return toLowerText(stripComments(name));
}

std::string toAscii(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) {
        if (c > 0x7F) {
            return {};
        }
        out += static_cast<char>(c);
    }
    return out;
}

struct ChoiceLine {
    std::u16string_view name;
    std::u16string_view code;
    std::u16string_view voice;
};

bool isCodeCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

// A line "name=code" or "name=code/voice". A voice's name may hold any character,
// so the '=' taken is the first followed by a code and a '/', else the last one.
std::optional<ChoiceLine> splitChoice(std::u16string_view line) {
    for (std::size_t equals = line.find(u'='); equals != std::u16string_view::npos;
         equals = line.find(u'=', equals + 1)) {
        std::size_t end = equals + 1;
        while (end < line.size() && isCodeCharacter(line[end])) {
            ++end;
        }
        if (end > equals + 1 && end < line.size() && line[end] == u'/') {
            return ChoiceLine{line.substr(0, equals), line.substr(equals + 1, end - equals - 1),
                              line.substr(end + 1)};
        }
    }
    const std::size_t equals = line.rfind(u'=');
    if (equals == std::u16string_view::npos) {
        return std::nullopt;
    }
    return ChoiceLine{line.substr(0, equals), line.substr(equals + 1), {}};
}

} // namespace

std::u16string spokenText(std::u16string_view word) {
    std::u16string out;
    for (const std::u16string& alternative : splitAlternatives(stripComments(word))) {
        if (!out.empty()) {
            out += u", ";
        }
        out += alternative;
    }
    return out;
}

std::string languageCodeOf(std::u16string_view languageName) {
    const std::u16string key = comparable(languageName);
    const auto found = std::find_if(kLanguageNames.begin(), kLanguageNames.end(),
                                    [&key](const LanguageName& n) { return n.name == key; });
    return found == kLanguageNames.end() ? std::string() : std::string(found->code);
}

VoiceChoice voiceChoiceOf(std::u16string_view languageName,
                          const std::vector<std::u16string>& userChoices) {
    const std::u16string key = comparable(languageName);
    for (const std::u16string& line : userChoices) {
        const std::optional<ChoiceLine> choice = splitChoice(line);
        if (choice && comparable(choice->name) == key) {
            return {toAscii(normalizedText(choice->code)), normalizedText(choice->voice)};
        }
    }
    return {languageCodeOf(languageName), {}};
}

std::string languageCodeOf(std::u16string_view languageName,
                           const std::vector<std::u16string>& userChoices) {
    return voiceChoiceOf(languageName, userChoices).code;
}

void setLanguageChoice(std::vector<std::u16string>& userChoices, std::u16string_view languageName,
                       std::string_view code, std::u16string_view voice) {
    const std::u16string key = comparable(languageName);
    std::erase_if(userChoices, [&key](const std::u16string& line) {
        const std::optional<ChoiceLine> choice = splitChoice(line);
        return choice && comparable(choice->name) == key;
    });
    if (!code.empty()) {
        std::u16string line = normalizedText(languageName);
        line += u'=';
        line.append(code.begin(), code.end());
        if (!voice.empty()) {
            line += u'/';
            line += voice;
        }
        userChoices.push_back(std::move(line));
    }
}

std::vector<std::string> knownLanguageCodes() {
    std::vector<std::string> codes;
    for (const LanguageName& n : kLanguageNames) {
        if (std::find(codes.begin(), codes.end(), n.code) == codes.end()) {
            codes.emplace_back(n.code);
        }
    }
    return codes;
}

std::vector<std::u16string> languageChoiceNames(const std::vector<std::u16string>& userChoices) {
    std::vector<std::u16string> names;
    for (const std::u16string& line : userChoices) {
        const std::optional<ChoiceLine> choice = splitChoice(line);
        if (choice && !choice->name.empty()) {
            names.emplace_back(choice->name);
        }
    }
    return names;
}

} // namespace lexicor
