#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QMetaObject>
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
    ~ReadAloud();
    ReadAloud(const ReadAloud&) = delete;
    ReadAloud& operator=(const ReadAloud&) = delete;

    // Reads the word (comments left out, synonyms with a pause between) in the
    // language named languageName; false when nothing was read now. While the
    // service is being reached the last word asked for waits, and is read when it
    // answers.
    bool read(std::u16string_view word, std::u16string_view languageName);

    // Whether the speech service can read now; its first call begins reaching it.
    static bool available();
    // Why a read-aloud command is grey, or the empty text while it is not.
    static QString unavailableReason();
    // The same two for a command that is itself the first use: until something has
    // asked for the service it is offered, and asks nothing of the service.
    static bool offered();
    static QString notOfferedReason();

private:
    struct Waiting {
        std::u16string word;
        std::u16string languageName;
    };

    void waitForService(std::u16string_view word, std::u16string_view languageName);

    const std::vector<std::u16string>& m_choices;
    Note m_note;
    QSet<QString> m_told;
    Waiting m_waiting;
    QMetaObject::Connection m_answered;
};

} // namespace lexicor
