#include "support/ReadAloud.h"

#include <utility>

#include "model/SpokenText.h"
#include "platform/Speech.h"
#include "resources/ResourceIds.h"
#include "support/WindowTexts.h"

namespace lexicor {

ReadAloud::ReadAloud(const std::vector<std::u16string>& languageChoices, Note note)
    : m_choices(languageChoices), m_note(std::move(note)) {}

ReadAloud::~ReadAloud() {
    QObject::disconnect(m_answered);
}

bool ReadAloud::read(std::u16string_view word, std::u16string_view languageName) {
    const QString text = toQString(spokenText(word));
    if (text.isEmpty()) {
        return false;
    }
    if (Speech::current().state() == Speech::State::starting) {
        waitForService(word, languageName);
        return false;
    }
    if (!available()) {
        return false;
    }
    const VoiceChoice choice = voiceChoiceOf(languageName, m_choices);
    const QString code = QString::fromStdString(choice.code);
    Speech& speech = Speech::current();
    if (!speech.hasVoice(code)) {
        const QString name = toQString(languageName);
        if (!m_told.contains(name)) {
            m_told.insert(name);
            if (m_note) {
                m_note(stringText(strings::kSpeechNoVoice).arg(name));
            }
        }
        return false;
    }
    speech.say(text, code, toQString(choice.voice));
    return true;
}

void ReadAloud::waitForService(std::u16string_view word, std::u16string_view languageName) {
    // A later word replaces the waiting one, as a reading replaces the one before.
    m_waiting = {std::u16string(word), std::u16string(languageName)};
    if (m_answered) {
        return;
    }
    m_answered = QObject::connect(&Speech::current(), &Speech::stateChanged, [this] {
        QObject::disconnect(std::exchange(m_answered, {}));
        const Waiting waiting = std::exchange(m_waiting, {});
        read(waiting.word, waiting.languageName);
    });
}

bool ReadAloud::offered() {
    return !Speech::current().started() || available();
}

QString ReadAloud::notOfferedReason() {
    return Speech::current().started() ? unavailableReason() : QString();
}

bool ReadAloud::available() {
    return Speech::current().state() == Speech::State::ready;
}

QString ReadAloud::unavailableReason() {
    switch (Speech::current().state()) {
    case Speech::State::ready:
        return {};
    case Speech::State::starting:
        return stringText(strings::kSpeechStarting);
    case Speech::State::missing:
        return stringText(strings::kSpeechMissing);
    case Speech::State::silent:
        return stringText(strings::kSpeechSilent);
    }
    return {};
}

} // namespace lexicor
