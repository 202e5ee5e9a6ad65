#include "support/ReleaseThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace lexicor {
namespace {

// Never destroyed: at exit the thread is neither waited for nor stopped, and what is
// still held is left to the end of the process. Freeing a million entries takes
// about 80 ms each time, a cost the exit would only add to.
class Releaser {
public:
    void post(std::unique_ptr<ReleaseThread::Item> item) {
        std::unique_lock lock(m_mutex);
        if (!started()) {
            lock.unlock();
            item.reset();
            return;
        }
        m_items.push_back(std::move(item));
        lock.unlock();
        m_wake.notify_one();
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_items.empty() && !m_freeing; });
    }

private:
    // Called with the lock held. Without a thread the caller frees in place.
    bool started() {
        if (m_thread.joinable()) {
            return true;
        }
        try {
            m_thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_items.empty(); });
            std::unique_ptr<ReleaseThread::Item> item = std::move(m_items.front());
            m_items.pop_front();
            m_freeing = true;
            lock.unlock();
            item.reset();
            lock.lock();
            m_freeing = false;
            if (m_items.empty()) {
                m_idle.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::unique_ptr<ReleaseThread::Item>> m_items;
    bool m_freeing = false;
    std::thread m_thread;
};

Releaser& releaser() {
    static Releaser* const instance = new Releaser;
    return *instance;
}

} // namespace

void ReleaseThread::post(std::unique_ptr<Item> item) {
    releaser().post(std::move(item));
}

void ReleaseThread::waitUntilIdle() {
    releaser().waitUntilIdle();
}

} // namespace lexicor
