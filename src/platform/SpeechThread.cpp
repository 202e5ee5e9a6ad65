#include "platform/SpeechThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QEventLoop>

namespace lexicor {

namespace {

// Every speech thread the process has started and not yet joined. Never freed: a
// thread still inside the service when the process ends uses it until the end.
struct Threads {
    std::mutex mutex;
    std::condition_variable ended;
    std::vector<std::thread> started;
    int running = 0;
};

Threads& threads() {
    static auto* all = new Threads; // NOLINT(cppcoreguidelines-owning-memory): see Threads
    return *all;
}

} // namespace

// What the window's side and the speech thread share, under the mutex.
struct SpeechThread::Shared {
    std::mutex mutex;
    bool ending = false;
    SpeechThread* owner = nullptr;
    QEventLoop* loop = nullptr;
    // Used on the speech thread only.
    SpeechBackend* backend = nullptr;
    SpeechBackend::Started started;
};

namespace {

void run(const std::shared_ptr<SpeechThread::Shared>& shared,
         const SpeechThread::Factory& factory) {
    QEventLoop loop;
    {
        const std::lock_guard lock(shared->mutex);
        shared->loop = shared->ending ? nullptr : &loop;
    }
    if (shared->loop) {
        std::unique_ptr<SpeechBackend> backend = factory();
        shared->backend = backend.get();
        backend->start([shared](bool ready, QList<LocaleVoices> voices) {
            const std::lock_guard lock(shared->mutex);
            if (SpeechThread* owner = shared->owner) {
                QMetaObject::invokeMethod(
                    owner,
                    [shared, ready, voices = std::move(voices)] { shared->started(ready, voices); },
                    Qt::QueuedConnection);
            }
        });
        bool ending = false;
        {
            const std::lock_guard lock(shared->mutex);
            ending = shared->ending;
        }
        // Otherwise the owner posts the loop's quit when it goes.
        if (!ending) {
            loop.exec();
        }
        {
            const std::lock_guard lock(shared->mutex);
            shared->loop = nullptr;
        }
        shared->backend = nullptr;
    }
}

} // namespace

SpeechThread::SpeechThread(Factory factory, SpeechBackend::Started started)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->owner = this;
    m_shared->started = std::move(started);
    Threads& all = threads();
    const std::lock_guard lock(all.mutex);
    ++all.running;
    all.started.emplace_back([shared = m_shared, factory = std::move(factory)] {
        run(shared, factory);
        Threads& all = threads();
        const std::lock_guard lock(all.mutex);
        --all.running;
        all.ended.notify_all();
    });
}

SpeechThread::~SpeechThread() {
    const std::lock_guard lock(m_shared->mutex);
    m_shared->ending = true;
    m_shared->owner = nullptr;
    if (QEventLoop* loop = m_shared->loop) {
        QMetaObject::invokeMethod(loop, &QEventLoop::quit, Qt::QueuedConnection);
    }
}

void SpeechThread::say(const QString& text, const QLocale& locale, const QString& voice) {
    const std::lock_guard lock(m_shared->mutex);
    if (m_shared->ending || !m_shared->loop) {
        return;
    }
    QMetaObject::invokeMethod(
        m_shared->loop,
        [shared = m_shared, text, locale, voice] {
            {
                // A program that is ending reads nothing more.
                const std::lock_guard lock(shared->mutex);
                if (shared->ending) {
                    return;
                }
            }
            if (shared->backend) {
                shared->backend->say(text, locale, voice);
            }
        },
        Qt::QueuedConnection);
}

bool speechThreadsEnded(std::chrono::milliseconds grace) {
    Threads& all = threads();
    std::unique_lock lock(all.mutex);
    if (!all.ended.wait_for(lock, grace, [&all] { return all.running == 0; })) {
        return false;
    }
    std::vector<std::thread> done = std::exchange(all.started, {});
    lock.unlock();
    for (std::thread& thread : done) {
        thread.join();
    }
    return true;
}

} // namespace lexicor
