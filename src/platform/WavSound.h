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

// Reads an uncompressed WAV file: integer PCM of 8, 16, 24 or 32 bits or 32-bit
// float, any chunk order, odd chunk sizes padded. 24-bit samples are widened to
// 32 bits, since audio sinks take no 24-bit format. A data chunk that claims
// more than the file holds is cut to what is there. Nothing for anything else.
std::optional<WavSound> parseWav(const QByteArray& file);

} // namespace lexicor
