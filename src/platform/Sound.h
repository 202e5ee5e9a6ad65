#pragma once

#include <QString>
#include <QStringList>

#include "platform/Installable.h"

namespace lexicor {

// Plays WAV files asynchronously. A new sound replaces the one playing; a file
// that cannot be played, or a machine without an audio device, stays silent.
class SoundPlayer : public Installable<SoundPlayer> {
public:
    virtual ~SoundPlayer() = default;

    virtual void play(const QString& wavFile) = 0;

    static SoundPlayer& standard();
};

// Records what would have been played.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& wavFile) override { m_played.append(wavFile); }
    const QStringList& played() const { return m_played; }

private:
    QStringList m_played;
};

} // namespace lexicor
