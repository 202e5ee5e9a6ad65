#include "files/WavFile.h"

#include <cstdint>
#include <cstring>

namespace lexicor {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint16_t kMaxChannels = 8;
constexpr std::uint32_t kMaxRate = 384000;

std::uint16_t u16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t u32(const char* p) {
    return u16(p) | static_cast<std::uint32_t>(u16(p + 2)) << 16;
}

struct Header {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

std::optional<WavSampleFormat> sampleFormat(const Header& h) {
    if (h.tag == kPcm) {
        switch (h.bits) {
        case 8:
            return WavSampleFormat::UInt8;
        case 16:
            return WavSampleFormat::Int16;
        case 24:
        case 32:
            return WavSampleFormat::Int32;
        default:
            return std::nullopt;
        }
    }
    if (h.tag == kFloat && h.bits == 32)
        return WavSampleFormat::Float;
    return std::nullopt;
}

bool plausible(const Header& h) {
    return h.channels >= 1 && h.channels <= kMaxChannels && h.rate >= 1 && h.rate <= kMaxRate &&
           h.blockAlign == h.channels * (h.bits / 8);
}

std::string widen24(std::string_view packed) {
    std::string wide(packed.size() / 3 * 4, '\0');
    char* out = wide.data();
    for (std::size_t i = 0; i + 2 < packed.size(); i += 3, out += 4)
        std::memcpy(out + 1, packed.data() + i, 3);
    return wide;
}

} // namespace

std::optional<WavData> readWav(std::string_view file) {
    const char* data = file.data();
    const std::size_t size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<Header> header;
    std::optional<std::string_view> samples;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const char* chunk = data + at;
        const std::size_t length = std::min<std::size_t>(u32(chunk + 4), size - at - 8);
        const char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16)
                return std::nullopt;
            Header h{u16(body), u16(body + 2), u32(body + 4), u16(body + 12), u16(body + 14)};
            if (h.tag == kExtensible && length >= 26)
                h.tag = u16(body + 24);
            header = h;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !samples) {
            samples = std::string_view(body, length);
        }
        at += 8 + length + (length & 1);
    }
    if (!header || !samples || !plausible(*header))
        return std::nullopt;
    const std::optional<WavSampleFormat> format = sampleFormat(*header);
    if (!format)
        return std::nullopt;
    // Not zero: the format allows only whole bytes per sample and at least one channel.
    const std::size_t frames = samples->size() / header->blockAlign;
    if (frames == 0)
        return std::nullopt;

    WavData sound;
    sound.format = *format;
    sound.channels = header->channels;
    sound.sampleRate = static_cast<int>(header->rate);
    const std::string_view whole = samples->substr(0, frames * header->blockAlign);
    sound.samples = header->bits == 24 ? widen24(whole) : std::string(whole);
    return sound;
}

} // namespace lexicor
