// Reads arbitrary bytes as a WAV file. Whatever is accepted must describe whole
// sample frames in a format an audio sink can take.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/WavFile.h"

using namespace lexicor;

namespace {

int bytesPerSample(WavSampleFormat format) {
    switch (format) {
    case WavSampleFormat::UInt8:
        return 1;
    case WavSampleFormat::Int16:
        return 2;
    case WavSampleFormat::Int32:
    case WavSampleFormat::Float:
        return 4;
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<WavData> sound = readWav(file);
    if (!sound) {
        return 0;
    }
    const std::size_t frame =
        static_cast<std::size_t>(sound->channels) * bytesPerSample(sound->format);
    if (sound->channels < 1 || sound->channels > 8 || sound->sampleRate < 1 || frame == 0 ||
        sound->samples.empty() || sound->samples.size() % frame != 0) {
        std::abort();
    }
    return 0;
}
