#include "quiz/AnswerCheck.h"

#include <vector>

#include "model/TextRules.h"
#include "model/WordEntry.h"
#include "text/CharClass.h"

namespace lexicor {

std::u16string normalise(std::u16string_view text, const CheckRules& rules) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        const bool keep = rules.characterCheck == 1   ? text::isLetter(c)
                          : rules.characterCheck == 2 ? text::isLetter(c) || c == u' '
                                                      : true;
        if (keep) {
            out += rules.ignoreCase ? text::toLower(c) : c;
        }
    }
    return out;
}

bool matches(std::u16string_view answer, std::u16string_view expected, const CheckRules& rules) {
    if (answer == expected) {
        return true;
    }
    const std::u16string a = normalise(answer, rules);
    if (expected.find(u'[') == std::u16string_view::npos) {
        return normalise(expected, rules) == a;
    }
    std::u16string withoutBrackets;
    withoutBrackets.reserve(expected.size());
    for (const char16_t c : expected) {
        if (c != u'[' && c != u']') {
            withoutBrackets += c;
        }
    }
    return normalise(stripComments(expected), rules) == a ||
           normalise(withoutBrackets, rules) == a || normalise(expected, rules) == a;
}

int check(const WordEntry& entry, int toLanguage, std::u16string_view answer,
          const CheckRules& rules) {
    if (answer.empty()) {
        return kAnswerWrong;
    }
    if (matches(answer, entry.word(toLanguage), rules)) {
        return kAnswerRight;
    }
    const AlternativeList alternatives = entry.alternatives(toLanguage);
    if (alternatives.empty()) {
        return matches(answer, u"", rules) ? kAnswerRight : kAnswerWrong;
    }
    for (const std::u16string_view alternative : alternatives) {
        if (matches(answer, alternative, rules)) {
            return alternatives.size() <= 1 ? kAnswerRight : kAnswerRightOfSeveral;
        }
    }
    return kAnswerWrong;
}

} // namespace lexicor
