#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexicor {

// A word as it is read aloud: the [comments] left out and the alternatives joined
// by ", ", where a voice makes a short pause.
std::u16string spokenText(std::u16string_view word);

// The language code ("sv", "en", "de") of a language column named in Swedish, in
// English or in the language itself ("Tyska", "German", "Deutsch"), in any letter
// case and with any [comment]; empty for a name the table does not know.
std::string languageCodeOf(std::u16string_view languageName);

// What a language name is read with: a language code and, when the user picked one
// of the service's voices by name, that voice.
struct VoiceChoice {
    std::string code;
    std::u16string voice;
};

// The user's own choices are lines "name=code" or "name=code/voice"; the first whose
// name equals languageName (in any letter case) decides, otherwise the table does.
VoiceChoice voiceChoiceOf(std::u16string_view languageName,
                          const std::vector<std::u16string>& userChoices);
std::string languageCodeOf(std::u16string_view languageName,
                           const std::vector<std::u16string>& userChoices);

// The user's choice for languageName set to code and voice (an empty code removes it).
void setLanguageChoice(std::vector<std::u16string>& userChoices, std::u16string_view languageName,
                       std::string_view code, std::u16string_view voice = {});

// The codes the language table knows, each once, in the table's order.
std::vector<std::string> knownLanguageCodes();

// The language names the user has made a choice for, in the stored order.
std::vector<std::u16string> languageChoiceNames(const std::vector<std::u16string>& userChoices);

} // namespace lexicor
