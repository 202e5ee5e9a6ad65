#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/Installable.h"

namespace lexicor {

// Reads texts aloud through the desktop's speech service. The service is reached
// on a thread of its own, so neither start-up nor a command waits on it; until it
// has answered the state is `starting`.
class Speech : public QObject, public Installable<Speech> {
    Q_OBJECT

public:
    // missing: no speech module for Qt; silent: the service did not answer or has no
    // voice, so installing is not the cure.
    enum class State { starting, ready, missing, silent };

    // Begins reaching the service on the first call.
    virtual State state() = 0;
    // Whether state() has begun reaching the service, which costs seconds of work
    // on the speech thread; asks nothing of it.
    virtual bool started() const = 0;
    // A voice speaks the language, a code such as "sv" or "en-GB" (only its
    // language part counts when no voice has the region).
    virtual bool hasVoice(const QString& language) = 0;
    // The names of the service's voices for the language, as hasVoice matches it.
    virtual QStringList voiceNames(const QString& language) = 0;
    // Reads text with a voice of the language, in place of whatever is being read;
    // the voice named `voice` when the service has it, else the language's own.
    // Nothing happens without a voice for the language.
    virtual void say(const QString& text, const QString& language, const QString& voice = {}) = 0;

    static Speech& standard();

Q_SIGNALS:
    // The service answered: the state went from starting to ready or missing.
    void stateChanged();
};

} // namespace lexicor
