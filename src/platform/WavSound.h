#pragma once

#include <optional>

#include <QAudioFormat>
#include <QByteArray>

namespace lexicor {

// The samples of a WAV file and their format, ready for an audio sink.
struct WavSound {
    QAudioFormat format;
    QByteArray samples;
};

// The file as the core's WAV reader takes it (readWav); nothing for a file it refuses.
std::optional<WavSound> parseWav(const QByteArray& file);

} // namespace lexicor
