#include "support/ReadAloud.h"

#include <utility>

#include "model/SpokenText.h"
#include "platform/Speech.h"
#include "resources/ResourceIds.h"
#include "support/WindowTexts.h"

namespace lexicor {

ReadAloud::ReadAloud(const std::vector<std::u16string>& languageChoices, Note note)
    : m_choices(languageChoices), m_note(std::move(note)) {}

bool ReadAloud::read(std::u16string_view word, std::u16string_view languageName) {
    const QString text = toQString(spokenText(word));
    if (text.isEmpty() || !available()) {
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
