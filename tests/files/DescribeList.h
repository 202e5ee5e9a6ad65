#pragma once

#include <string>

#include "model/WordList.h"
#include "text/Utf.h"

namespace lexicor::test {

// The whole content of a list as one text: the header line, then one line per entry.
inline std::string describe(const WordList& list) {
    auto t = [](std::u16string_view s) { return text::toUtf8(s); };
    std::string d = t(list.author()) + "|" + t(list.comments()) + "|" + t(list.languageName(0)) +
                    "|" + t(list.languageName(1));
    for (int lang = 0; lang < 2; ++lang) {
        d += "|" + std::string(list.customQuestionEnabled(lang) ? "1 " : "0 ") +
             t(list.customQuestion(lang));
    }
    d += "\n";
    for (int i = 0; i < list.count(); ++i) {
        d += (list.isFlagged(0, i) ? "1 " : "0 ") + t(list.word(i, 0)) + "|" +
             (list.isFlagged(1, i) ? "1 " : "0 ") + t(list.word(i, 1)) + "|" + t(list.note(i)) +
             "\n";
    }
    return d;
}

} // namespace lexicor::test
