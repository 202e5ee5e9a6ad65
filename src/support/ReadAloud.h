#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QSet>
#include <QString>

namespace lexicor {

// Reads glossary words aloud for one window: each in the voice of its column's
// language, the user's own choice for the language name first. A language no voice
// speaks is told once to the window's status line, never in a message box.
class ReadAloud {
public:
    using Note = std::function<void(const QString&)>;

    ReadAloud(const std::vector<std::u16string>& languageChoices, Note note);

    // Reads the word (comments left out, synonyms with a pause between) in the
    // language named languageName; false when nothing was read.
    bool read(std::u16string_view word, std::u16string_view languageName);

    // Whether the speech service can read now; its first call begins reaching it.
    static bool available();
    // Why a read-aloud command is grey, or the empty text while it is not.
    static QString unavailableReason();

private:
    const std::vector<std::u16string>& m_choices;
    Note m_note;
    QSet<QString> m_told;
};

} // namespace lexicor
