#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexicor {

enum class WavSampleFormat { UInt8, Int16, Int32, Float };

// The samples of a WAV file and the format they are in.
struct WavData {
    WavSampleFormat format = WavSampleFormat::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::string samples;
};

// Reads an uncompressed WAV file: integer PCM of 8, 16, 24 or 32 bits or 32-bit
// float, any chunk order, odd chunk sizes padded. 24-bit samples are widened to
// 32 bits, since audio sinks take no 24-bit format. A data chunk that claims more
// than the file holds is cut to what is there. Every header field is checked
// before use, since a sound file can come from anywhere; nothing for a file that
// fails a check, or that holds no whole sample frame.
std::optional<WavData> readWav(std::string_view file);

} // namespace lexicor
