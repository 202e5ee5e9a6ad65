#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace lexicor {

// One background worker for a window. The window derives from WorkerThread,
// implements Run, and hears from the worker only through queued calls
// (QMetaObject::invokeMethod with Qt::QueuedConnection) that carry values.
//
// Start, Stop and destruction belong to the window's thread; Run polls
// IsRunning at every step and returns when it turns false.
//
// A class whose Run uses its own members must call stop(true) in its own
// destructor: by the time ~WorkerThread runs, those members are already gone.
// ~WorkerThread still stops and joins a worker that is left, so none outlives it.
class WorkerThread {
public:
    WorkerThread() = default;
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts a fresh worker running run(param). A worker still running is
    // stopped and waited for first, so an object never has two at once.
    // Returns false when the system could not create a thread, or when called
    // from the worker itself.
    bool start(std::uint32_t param = 0);
    // The stop request flag: true from Start until Stop or the end of Run.
    bool isRunning() const { return m_keepRunning.load(std::memory_order_acquire); }
    // True while a worker exists, that is until its Run has returned.
    bool hasThread() const { return m_hasThread.load(std::memory_order_acquire); }
    // Asks the worker to stop; with `wait`, blocks until it has ended.
    // Does nothing without a worker.
    void stop(bool wait);

protected:
    // The worker body; the exit code is ignored. An exception that leaves it
    // ends the worker quietly.
    virtual unsigned run(std::uint32_t param) = 0;
    // The stop request flag itself, for core operations that poll it as they go.
    const std::atomic<bool>& keepRunningFlag() const { return m_keepRunning; }

private:
    void entry() noexcept;
    void join();

    std::atomic<bool> m_keepRunning{false};
    std::atomic<bool> m_hasThread{false};
    std::uint32_t m_param = 0;
    std::thread m_thread;
};

} // namespace lexicor
