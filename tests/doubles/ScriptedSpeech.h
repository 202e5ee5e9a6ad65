#pragma once

#include <utility>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/Speech.h"

namespace lexicor::test {

// A speech service with a fixed set of voices that records what it was asked to read.
class ScriptedSpeech final : public Speech {
public:
    struct Said {
        QString text;
        QString language;
        QString voice = {};
        bool operator==(const Said&) const = default;
    };

    explicit ScriptedSpeech(State state = State::ready,
                            QStringList voices = {QStringLiteral("sv"), QStringLiteral("en"),
                                                  QStringLiteral("de")})
        : m_state(state), m_voices(std::move(voices)) {}

    State state() override {
        m_started = true;
        return m_state;
    }
    bool started() const override { return m_started; }
    // Nothing has asked for the service yet, as at the real one's start.
    void unstart() { m_started = false; }
    bool hasVoice(const QString& language) override {
        return m_state == State::ready &&
               m_voices.contains(language.section(QLatin1Char('-'), 0, 0));
    }
    QStringList voiceNames(const QString& language) override {
        return hasVoice(language) ? m_voiceNames.value(language.section(QLatin1Char('-'), 0, 0))
                                  : QStringList();
    }
    void say(const QString& text, const QString& language, const QString& voice) override {
        if (hasVoice(language)) {
            m_said.push_back(
                {text, language, voiceNames(language).contains(voice) ? voice : QString()});
        }
    }
    // Named voices for a language of the service's, as speech-dispatcher lists them.
    void setVoiceNames(const QString& language, const QStringList& names) {
        m_voiceNames.insert(language, names);
    }

    // The service answers late, as the real one does after start-up.
    void answer(State state) {
        m_state = state;
        Q_EMIT stateChanged();
    }
    const std::vector<Said>& said() const { return m_said; }
    void forget() { m_said.clear(); }

private:
    State m_state;
    bool m_started = true;
    QStringList m_voices;
    QHash<QString, QStringList> m_voiceNames;
    std::vector<Said> m_said;
};

} // namespace lexicor::test
