#include "platform/SpeechThread.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

using namespace std::chrono_literals;

// What a backend saw, kept by the test because the backend is freed on its thread.
struct BackendLog {
    std::atomic<bool> inStart = false;
    std::atomic<bool> destroyed = false;
    std::atomic<std::thread::id> thread;
    QSemaphore release; // a blocking start waits for this, never longer than 10 s
    std::mutex mutex;
    QString said;

    QString lastSaid() {
        const std::lock_guard lock(mutex);
        return said;
    }
};

class FakeBackend final : public SpeechBackend {
public:
    FakeBackend(BackendLog& log, bool blocks) : m_log(log), m_blocks(blocks) {}
    ~FakeBackend() override { m_log.destroyed = true; }

    void start(Started started) override {
        m_log.thread = std::this_thread::get_id();
        m_log.inStart = true;
        if (m_blocks) {
            m_log.release.tryAcquire(1, 10000);
        }
        m_log.inStart = false;
        started(true, {{QLocale(QLocale::Swedish, QLocale::Sweden), {QStringLiteral("Alva")}}});
    }
    void say(const QString& text, const QLocale& locale, const QString& voice) override {
        const std::lock_guard lock(m_log.mutex);
        m_log.said = text + QLatin1Char('/') + locale.name() + QLatin1Char('/') + voice;
    }

private:
    BackendLog& m_log;
    bool m_blocks;
};

SpeechThread::Factory fake(BackendLog& log, bool blocks) {
    return [&log, blocks] { return std::make_unique<FakeBackend>(log, blocks); };
}

TEST(SpeechThreadTest, StartsAndReadsOnItsOwnThreadAndEndsWhenItGoes) {
    BackendLog log;
    bool ready = false;
    QList<LocaleVoices> voices;
    auto thread = std::make_unique<SpeechThread>(fake(log, false),
                                                 [&](bool isReady, QList<LocaleVoices> found) {
                                                     ready = isReady;
                                                     voices = found;
                                                 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 5000));
    ASSERT_EQ(voices.size(), 1);
    EXPECT_EQ(voices[0].locale, QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(voices[0].voices, QStringList{QStringLiteral("Alva")});
    EXPECT_NE(log.thread.load(), std::this_thread::get_id());

    thread->say(QStringLiteral("hus"), QLocale(QLocale::Swedish, QLocale::Sweden),
                QStringLiteral("Alva"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log.lastSaid().isEmpty(); }, 5000));
    EXPECT_EQ(log.lastSaid(), QStringLiteral("hus/sv_SE/Alva"));

    thread.reset();
    ASSERT_TRUE(speechThreadsEnded(5s));
    EXPECT_TRUE(log.destroyed);
}

TEST(SpeechThreadTest, GoingDoesNotWaitForABackendStuckInItsSetUp) {
    BackendLog log;
    bool told = false;
    auto thread = std::make_unique<SpeechThread>(fake(log, true),
                                                 [&](bool, QList<LocaleVoices>) { told = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.inStart.load(); }, 5000));

    thread->say(QStringLiteral("hus"), QLocale(QLocale::Swedish), QString());
    thread.reset();
    // Had the destruction joined the thread, the backend would have timed out by now.
    EXPECT_TRUE(log.inStart);
    EXPECT_FALSE(speechThreadsEnded(0ms));

    log.release.release();
    ASSERT_TRUE(speechThreadsEnded(5s));
    EXPECT_TRUE(log.destroyed);
    QCoreApplication::processEvents();
    // Nobody is told about a service that answered after its owner went, and a
    // reading queued before it went is dropped.
    EXPECT_FALSE(told);
    EXPECT_TRUE(log.lastSaid().isEmpty());
}

} // namespace
} // namespace lexicor::test
