#include "platform/WavSound.h"

#include "files/WavFile.h"

namespace lexicor {

namespace {

QAudioFormat::SampleFormat toQt(WavSampleFormat format) {
    switch (format) {
    case WavSampleFormat::UInt8:
        return QAudioFormat::UInt8;
    case WavSampleFormat::Int16:
        return QAudioFormat::Int16;
    case WavSampleFormat::Int32:
        return QAudioFormat::Int32;
    case WavSampleFormat::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

} // namespace

std::optional<WavSound> parseWav(const QByteArray& file) {
    std::optional<WavData> data = readWav(std::string_view(file.constData(), file.size()));
    if (!data)
        return std::nullopt;
    WavSound sound;
    sound.format.setSampleFormat(toQt(data->format));
    sound.format.setChannelCount(data->channels);
    sound.format.setSampleRate(data->sampleRate);
    sound.samples = QByteArray(data->samples.data(), static_cast<qsizetype>(data->samples.size()));
    return sound;
}

} // namespace lexicor
