#include "platform/WavSound.h"

#include <cstring>

#include <QtEndian>

namespace lexicor {

namespace {

constexpr quint16 kPcm = 1;
constexpr quint16 kFloat = 3;
constexpr quint16 kExtensible = 0xFFFE;

quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

QByteArray widen24(const QByteArray& packed) {
    QByteArray wide(packed.size() / 3 * 4, Qt::Uninitialized);
    const char* in = packed.constData();
    char* out = wide.data();
    for (qsizetype i = 0; i + 2 < packed.size(); i += 3, in += 3, out += 4) {
        out[0] = 0;
        std::memcpy(out + 1, in, 3);
    }
    return wide;
}

} // namespace

std::optional<WavSound> parseWav(const QByteArray& file) {
    const char* data = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<quint16> tag;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    std::optional<QByteArray> samples;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const char* chunk = data + at;
        const qsizetype length = std::min<qsizetype>(u32(chunk + 4), size - at - 8);
        const char* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            tag = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            blockAlign = u16(body + 12);
            bits = u16(body + 14);
            if (*tag == kExtensible && length >= 26)
                tag = u16(body + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0 && !samples) {
            samples = QByteArray(body, length);
        }
        at += 8 + length + (length & 1);
    }
    if (!tag || !samples || channels < 1 || channels > 8 || rate < 1 || rate > 384000)
        return std::nullopt;
    if (blockAlign != channels * ((bits + 7) / 8))
        return std::nullopt;

    WavSound sound;
    sound.format.setSampleRate(static_cast<int>(rate));
    sound.format.setChannelCount(channels);
    samples->truncate(samples->size() / blockAlign * blockAlign);
    if (*tag == kPcm && bits == 8) {
        sound.format.setSampleFormat(QAudioFormat::UInt8);
    } else if (*tag == kPcm && bits == 16) {
        sound.format.setSampleFormat(QAudioFormat::Int16);
    } else if (*tag == kPcm && bits == 24) {
        sound.format.setSampleFormat(QAudioFormat::Int32);
        *samples = widen24(*samples);
    } else if (*tag == kPcm && bits == 32) {
        sound.format.setSampleFormat(QAudioFormat::Int32);
    } else if (*tag == kFloat && bits == 32) {
        sound.format.setSampleFormat(QAudioFormat::Float);
    } else {
        return std::nullopt;
    }
    sound.samples = std::move(*samples);
    return sound;
}

} // namespace lexicor
