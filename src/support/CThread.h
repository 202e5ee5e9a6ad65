#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace lexicor {

// One background worker for a window. The window derives from CThread,
// implements Run, and hears from the worker only through queued calls
// (QMetaObject::invokeMethod with Qt::QueuedConnection) that carry values.
//
// Start, Stop and destruction belong to the window's thread; Run polls
// IsRunning at every step and returns when it turns false.
//
// A class whose Run uses its own members must call Stop(true) in its own
// destructor: by the time ~CThread runs, those members are already gone.
// ~CThread still stops and joins a worker that is left, so none outlives it.
class CThread {
public:
    CThread() = default;
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // Starts a fresh worker running Run(param). A worker still running is
    // stopped and waited for first, so an object never has two at once.
    // Returns false when the system could not create a thread, or when called
    // from the worker itself.
    bool Start(std::uint32_t param = 0);
    // The stop request flag: true from Start until Stop or the end of Run.
    bool IsRunning() const { return m_keepRunning.load(std::memory_order_acquire); }
    // True while a worker exists, that is until its Run has returned.
    bool HasThread() const { return m_hasThread.load(std::memory_order_acquire); }
    // Asks the worker to stop; with `wait`, blocks until it has ended.
    // Does nothing without a worker.
    void Stop(bool wait);

protected:
    // The worker body; the exit code is ignored. An exception that leaves it
    // ends the worker quietly.
    virtual unsigned Run(std::uint32_t param) = 0;

private:
    void entry() noexcept;
    void join();

    std::atomic<bool> m_keepRunning{false};
    std::atomic<bool> m_hasThread{false};
    std::uint32_t m_param = 0;
    std::thread m_thread;
};

} // namespace lexicor
