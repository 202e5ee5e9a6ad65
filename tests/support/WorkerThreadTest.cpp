#include "support/WorkerThread.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

using namespace std::chrono_literals;

// Waits for a condition the worker brings about; the deadline only guards
// against a hang, it measures nothing.
template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// What a worker did, kept outside it so it can be read after the worker is gone.
struct Trace {
    std::atomic<int> started{0};
    std::atomic<int> steps{0};
    std::atomic<bool> ended{false};
    std::atomic<std::uint32_t> param{0};
};

// Loops until stopped (or, with `limit`, for that many steps); may throw.
class Worker : public WorkerThread {
public:
    explicit Worker(Trace& trace, int limit = -1, bool throws = false)
        : m_trace(trace), m_limit(limit), m_throws(throws) {}
    ~Worker() override { stop(true); }

protected:
    unsigned run(std::uint32_t param) override {
        m_trace.param = param;
        ++m_trace.started;
        m_trace.ended = false;
        if (m_throws)
            throw std::runtime_error("worker failed");
        while (isRunning() && m_trace.steps != m_limit) {
            ++m_trace.steps;
            std::this_thread::sleep_for(100us);
        }
        m_trace.ended = true;
        return 0;
    }

private:
    Trace& m_trace;
    int m_limit;
    bool m_throws;
};

// Relies on ~WorkerThread alone to stop it. Once its own destructor has run, its
// members are gone, so Run keeps to the base object and to state outside.
Trace bareTrace;

class BareWorker : public WorkerThread {
protected:
    unsigned run(std::uint32_t) override {
        const WorkerThread& base = *this;
        ++bareTrace.started;
        while (base.isRunning())
            std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(20ms);
        bareTrace.ended = true;
        return 0;
    }
};

TEST(WorkerThread, StopOnAnIdleObjectReturnsAtOnce) {
    Trace trace;
    Worker worker(trace);
    worker.stop(true);
    worker.stop(false);
    EXPECT_FALSE(worker.hasThread());
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(trace.started, 0);
}

TEST(WorkerThread, StopWithWaitReturnsOnlyAfterTheWorkerEnded) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.start(7));
    EXPECT_TRUE(worker.isRunning());
    EXPECT_TRUE(worker.hasThread());
    ASSERT_TRUE(eventually([&] { return trace.steps > 3; }));

    worker.stop(true);
    EXPECT_TRUE(trace.ended);
    EXPECT_FALSE(worker.hasThread());
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(trace.param, 7u);
}

TEST(WorkerThread, StopWithoutWaitOnlyAsks) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.start());
    ASSERT_TRUE(eventually([&] { return trace.steps > 0; }));
    worker.stop(false);
    EXPECT_FALSE(worker.isRunning());
    EXPECT_TRUE(eventually([&] { return !worker.hasThread(); }));
    EXPECT_TRUE(trace.ended);
}

TEST(WorkerThread, WorkerThatEndsByItselfGoesIdle) {
    Trace trace;
    Worker worker(trace, 5);
    ASSERT_TRUE(worker.start());
    ASSERT_TRUE(eventually([&] { return !worker.hasThread(); }));
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(trace.steps, 5);
}

TEST(WorkerThread, DestructionStopsAndJoinsTheWorker) {
    {
        BareWorker worker;
        ASSERT_TRUE(worker.start());
        ASSERT_TRUE(eventually([&] { return bareTrace.started == 1; }));
    }
    // Run sleeps after seeing the stop flag: only a join waits for that.
    EXPECT_TRUE(bareTrace.ended);
}

TEST(WorkerThread, ThrowingRunLeavesTheObjectIdleAndRestartable) {
    Trace trace;
    Worker worker(trace, -1, true);
    ASSERT_TRUE(worker.start(1));
    ASSERT_TRUE(eventually([&] { return !worker.hasThread(); }));
    EXPECT_FALSE(worker.isRunning());
    EXPECT_EQ(trace.started, 1);

    ASSERT_TRUE(worker.start(2));
    ASSERT_TRUE(eventually([&] { return !worker.hasThread(); }));
    EXPECT_EQ(trace.started, 2);
    EXPECT_EQ(trace.param, 2u);
}

TEST(WorkerThread, StartAfterAFinishedRunUsesTheNewParameter) {
    Trace trace;
    Worker worker(trace, 3);
    ASSERT_TRUE(worker.start(10));
    ASSERT_TRUE(eventually([&] { return !worker.hasThread(); }));
    trace.steps = 0;
    ASSERT_TRUE(worker.start(20));
    ASSERT_TRUE(eventually([&] { return !worker.hasThread(); }));
    EXPECT_EQ(trace.started, 2);
    EXPECT_EQ(trace.param, 20u);
    EXPECT_EQ(trace.steps, 3);
}

TEST(WorkerThread, StartWhileRunningReplacesTheWorker) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.start(1));
    ASSERT_TRUE(eventually([&] { return trace.steps > 0; }));
    ASSERT_TRUE(worker.start(2));
    // The first worker was stopped and joined before the second began.
    EXPECT_TRUE(eventually([&] { return trace.started == 2; }));
    EXPECT_EQ(trace.param, 2u);
    EXPECT_TRUE(worker.isRunning());
    worker.stop(true);
    EXPECT_FALSE(worker.hasThread());
}

} // namespace
} // namespace lexicor::test
