#include "platform/Speech.h"

#include <chrono>
#include <memory>
#include <optional>

#include <QList>
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include "platform/SpeechThread.h"
#include "platform/StandardInstance.h"

namespace lexicor {

namespace {

// The voice locale for a language code: the same language and region if there is
// one (a bare "en" means the region QLocale gives it, so the choice does not depend
// on the order in which the service lists its voices), otherwise the first of the
// language.
std::optional<QLocale> voiceLocale(const QList<QLocale>& locales, const QString& code) {
    const QLocale wanted(code);
    if (code.isEmpty() || wanted.language() == QLocale::C) {
        return std::nullopt;
    }
    std::optional<QLocale> found;
    for (const QLocale& locale : locales) {
        if (locale.language() != wanted.language()) {
            continue;
        }
        if (locale.territory() == wanted.territory()) {
            return locale;
        }
        if (!found) {
            found = locale;
        }
    }
    return found;
}

// The Qt engine, on the speech thread.
class QtSpeechBackend final : public SpeechBackend {
public:
    void start(Started started) override {
        // Lists the service's voices before it returns: seconds with speech-dispatcher.
        m_engine = std::make_unique<QTextToSpeech>();
        if (m_engine->state() != QTextToSpeech::Ready &&
            m_engine->state() != QTextToSpeech::Error) {
            // An engine that loads in the background says when it is done.
            QObject::connect(m_engine.get(), &QTextToSpeech::stateChanged, m_engine.get(),
                             [this, started](QTextToSpeech::State) { report(started); });
            return;
        }
        report(started);
    }

    void say(const QString& text, const QLocale& locale, const QString& voice) override {
        m_engine->stop();
        if (m_engine->locale() != locale) {
            m_engine->setLocale(locale);
        }
        if (!voice.isEmpty() && m_engine->voice().name() != voice) {
            for (const QVoice& offered : m_engine->availableVoices()) {
                if (offered.name() == voice) {
                    m_engine->setVoice(offered);
                    break;
                }
            }
        }
        m_engine->say(text);
    }

private:
    void report(const Started& started) {
        if (m_reported) {
            return;
        }
        m_reported = true;
        const bool ready = m_engine->state() != QTextToSpeech::Error;
        started(ready, ready ? localeVoices() : QList<LocaleVoices>());
    }

    // The engine lists the voices of its current locale only, so each is visited.
    QList<LocaleVoices> localeVoices() {
        QList<LocaleVoices> result;
        for (const QLocale& locale : m_engine->availableLocales()) {
            m_engine->setLocale(locale);
            QStringList names;
            for (const QVoice& voice : m_engine->availableVoices()) {
                names.append(voice.name());
            }
            result.append({locale, names});
        }
        return result;
    }

    std::unique_ptr<QTextToSpeech> m_engine;
    bool m_reported = false;
};

class QtSpeech final : public Speech {
public:
    // Gone with the QApplication. An idle engine closes within the grace, before Qt
    // is torn down; one still inside the service's set-up is not waited for.
    ~QtSpeech() override {
        m_thread.reset();
        speechThreadsEnded(std::chrono::milliseconds(50));
    }

    State state() override {
        start();
        return m_state;
    }

    bool started() const override { return m_started; }

    bool hasVoice(const QString& language) override {
        return state() == State::ready && voiceLocale(m_locales, language).has_value();
    }

    QStringList voiceNames(const QString& language) override {
        const std::optional<QLocale> locale =
            state() == State::ready ? voiceLocale(m_locales, language) : std::nullopt;
        for (const LocaleVoices& offered : std::as_const(m_voices)) {
            if (locale && offered.locale == *locale) {
                return offered.voices;
            }
        }
        return {};
    }

    void say(const QString& text, const QString& language, const QString& voice) override {
        if (state() != State::ready || text.isEmpty()) {
            return;
        }
        if (const std::optional<QLocale> locale = voiceLocale(m_locales, language)) {
            m_thread->say(text, *locale, voice);
        }
    }

private:
    void start() {
        if (m_started) {
            return;
        }
        m_started = true;
        // Without a speech plugin there is nothing to wait for.
        if (QTextToSpeech::availableEngines().isEmpty()) {
            m_state = State::missing;
            return;
        }
        m_thread = std::make_unique<SpeechThread>(
            [] { return std::make_unique<QtSpeechBackend>(); },
            [this](bool ready, const QList<LocaleVoices>& voices) { started(ready, voices); });
    }

    void started(bool ready, const QList<LocaleVoices>& voices) {
        m_voices = voices;
        m_locales.clear();
        for (const LocaleVoices& offered : voices) {
            m_locales.append(offered.locale);
        }
        m_state = ready && !m_locales.isEmpty() ? State::ready : State::silent;
        Q_EMIT stateChanged();
    }

    std::unique_ptr<SpeechThread> m_thread;
    bool m_started = false;
    State m_state = State::starting;
    QList<QLocale> m_locales;
    QList<LocaleVoices> m_voices;
};

} // namespace

Speech& Speech::standard() {
    return detail::standardInstance<QtSpeech>();
}

} // namespace lexicor
