#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

namespace lexicor {

// The service's voices for one of its locales, by name.
struct LocaleVoices {
    QLocale locale;
    QStringList voices;
};

// The part of the speech service that lives on the speech thread.
class SpeechBackend {
public:
    using Started = std::function<void(bool ready, QList<LocaleVoices> voices)>;

    virtual ~SpeechBackend() = default;
    // Reaches the service, which may take seconds inside its library, and calls
    // started once, then or later from the thread's event loop.
    virtual void start(Started started) = 0;
    virtual void say(const QString& text, const QLocale& locale, const QString& voice) = 0;
};

// Runs a backend on a thread of its own. The service's set-up cannot be
// interrupted, so the thread is never joined: destroying this object tells the
// thread to end and returns at once, and the thread frees the backend and itself
// when the call it is in comes back.
class SpeechThread : public QObject {
public:
    using Factory = std::function<std::unique_ptr<SpeechBackend>()>;

    // started runs on this object's thread, and never after it is destroyed.
    SpeechThread(Factory factory, SpeechBackend::Started started);
    ~SpeechThread() override;
    SpeechThread(const SpeechThread&) = delete;
    SpeechThread& operator=(const SpeechThread&) = delete;

    // Queued to the backend; dropped when it has not started or the thread is ending.
    void say(const QString& text, const QLocale& locale, const QString& voice);

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// Waits up to grace for every speech thread to end. False means one is still
// inside the service, and tearing the process's libraries down would pull them
// from under it.
bool speechThreadsEnded(std::chrono::milliseconds grace);

} // namespace lexicor
