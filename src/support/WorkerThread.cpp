#include "support/WorkerThread.h"

#include <system_error>

namespace lexicor {

WorkerThread::~WorkerThread() {
    stop(true);
}

bool WorkerThread::start(std::uint32_t param) {
    // Only the window's thread starts workers; a worker restarting itself would
    // have to wait for its own end.
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id())
        return false;
    stop(true);
    m_param = param;
    m_keepRunning.store(true, std::memory_order_release);
    m_hasThread.store(true, std::memory_order_release);
    try {
        m_thread = std::thread(&WorkerThread::entry, this);
    } catch (const std::system_error&) {
        m_keepRunning.store(false, std::memory_order_release);
        m_hasThread.store(false, std::memory_order_release);
        return false;
    }
    return true;
}

void WorkerThread::stop(bool wait) {
    m_keepRunning.store(false, std::memory_order_release);
    // A worker that has ended by itself is joined too, which returns at once.
    if (wait)
        join();
}

void WorkerThread::join() {
    // A worker that stops itself cannot wait for its own end.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void WorkerThread::entry() noexcept {
    try {
        run(m_param);
    } catch (...) {
        // The window learns of the end only from what the worker posted before.
    }
    m_keepRunning.store(false, std::memory_order_release);
    m_hasThread.store(false, std::memory_order_release);
}

} // namespace lexicor
