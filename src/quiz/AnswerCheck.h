#pragma once

#include <string>
#include <string_view>

namespace lexicor {

class WordEntry;

// Judgements of an answer.
inline constexpr int kAnswerWrong = 0;
// The whole expected text, or the only alternative of the entry.
inline constexpr int kAnswerRight = 1;
// One of several alternatives: right, but there were others.
inline constexpr int kAnswerRightOfSeveral = 2;

// How tolerant the comparison is.
struct CheckRules {
    int characterCheck = 0; // 0 all characters, 1 letters only, 2 letters and spaces
    bool ignoreCase = false;
};

// The character filter and case fold applied to both sides of a comparison.
std::u16string normalise(std::u16string_view text, const CheckRules& rules);

// One answer against one expected text: exactly, or after normalising against the
// text without its comments, without its brackets, or as it stands.
bool matches(std::u16string_view answer, std::u16string_view expected, const CheckRules& rules);

// An answer against the entry's text in toLanguage and against each of its
// alternatives there; an empty answer is always wrong.
int check(const WordEntry& entry, int toLanguage, std::u16string_view answer,
          const CheckRules& rules);

} // namespace lexicor
