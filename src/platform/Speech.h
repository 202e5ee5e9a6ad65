#pragma once

#include <QObject>
#include <QString>

#include "platform/Installable.h"

namespace lexicor {

// Reads texts aloud through the desktop's speech service. The service is reached
// on a thread of its own, so neither start-up nor a command waits on it; until it
// has answered the state is `starting`.
class Speech : public QObject, public Installable<Speech> {
    Q_OBJECT

public:
    enum class State { starting, ready, missing };

    // Begins reaching the service on the first call.
    virtual State state() = 0;
    // A voice speaks the language, a code such as "sv" or "en-GB" (only its
    // language part counts when no voice has the region).
    virtual bool hasVoice(const QString& language) = 0;
    // Reads text with a voice of the language, in place of whatever is being read;
    // nothing happens without such a voice.
    virtual void say(const QString& text, const QString& language) = 0;

    static Speech& standard();

Q_SIGNALS:
    // The service answered: the state went from starting to ready or missing.
    void stateChanged();
};

} // namespace lexicor
