#pragma once

#include <QString>
#include <QStringList>

#include "platform/Installable.h"

namespace lexicor {

// Plays WAV files asynchronously. A new sound replaces the one playing; a file
// that cannot be played, a relative name, or a machine without an audio device
// stays silent.
class SoundPlayer : public Installable<SoundPlayer> {
public:
    virtual ~SoundPlayer() = default;

    virtual void play(const QString& wavFile) = 0;
    // The system's bell.
    virtual void beep();

    static SoundPlayer& standard();
};

// Records what would have been played.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& wavFile) override { m_played.append(wavFile); }
    void beep() override { ++m_beeps; }
    const QStringList& played() const { return m_played; }
    int beeps() const { return m_beeps; }

private:
    QStringList m_played;
    int m_beeps = 0;
};

} // namespace lexicor
