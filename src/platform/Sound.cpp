#include "platform/Sound.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>

#include "platform/StandardInstance.h"
#include "platform/WavSound.h"

namespace lexicor {

void SoundPlayer::beep() {
    QApplication::beep();
}

namespace {

// Larger files are no answer sound, and are not read into memory.
constexpr qint64 kMaxSoundFileSize = 64 * 1024 * 1024;

// Plays through an audio sink of its own rather than QSoundEffect, whose sample
// cache in this Qt version can block the user-interface thread for good when a
// source is replaced while the previous one still loads.
class QtSoundPlayer final : public SoundPlayer {
public:
    ~QtSoundPlayer() override { delete m_sink; }

    void play(const QString& wavFile) override {
        stop();
        // A relative name would be opened in the working folder, where anyone may plant one.
        if (QDir::isRelativePath(wavFile))
            return;
        QFile file(wavFile);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSoundFileSize)
            return;
        std::optional<WavSound> sound = parseWav(file.readAll());
        if (!sound || sound->samples.isEmpty())
            return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(sound->format))
            return;

        auto* sink = new QAudioSink(device, sound->format);
        auto* buffer = new QBuffer(sink);
        buffer->setData(sound->samples);
        buffer->open(QIODevice::ReadOnly);
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink](QAudio::State state) {
            if (state != QAudio::ActiveState && sink == m_sink)
                stop();
        });
        m_sink = sink;
        sink->start(buffer);
    }

private:
    void stop() {
        if (!m_sink)
            return;
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        sink->stop();
        // It may be inside its own signal just now.
        sink->deleteLater();
    }

    QPointer<QAudioSink> m_sink;
};

} // namespace

SoundPlayer& SoundPlayer::standard() {
    return detail::standardInstance<QtSoundPlayer>();
}

} // namespace lexicor
