#include "support/CThread.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace lexicor {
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
class Worker : public CThread {
public:
    explicit Worker(Trace& trace, int limit = -1, bool throws = false)
        : m_trace(trace), m_limit(limit), m_throws(throws) {}
    ~Worker() override { Stop(true); }

protected:
    unsigned Run(std::uint32_t param) override {
        m_trace.param = param;
        ++m_trace.started;
        m_trace.ended = false;
        if (m_throws)
            throw std::runtime_error("worker failed");
        while (IsRunning() && m_trace.steps != m_limit) {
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

// Relies on ~CThread alone to stop it. Once its own destructor has run, its
// members are gone, so Run keeps to the base object and to state outside.
Trace bareTrace;

class BareWorker : public CThread {
protected:
    unsigned Run(std::uint32_t) override {
        const CThread& base = *this;
        ++bareTrace.started;
        while (base.IsRunning())
            std::this_thread::sleep_for(100us);
        std::this_thread::sleep_for(20ms);
        bareTrace.ended = true;
        return 0;
    }
};

TEST(CThread, StopOnAnIdleObjectReturnsAtOnce) {
    Trace trace;
    Worker worker(trace);
    worker.Stop(true);
    worker.Stop(false);
    EXPECT_FALSE(worker.HasThread());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(trace.started, 0);
}

TEST(CThread, StopWithWaitReturnsOnlyAfterTheWorkerEnded) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.Start(7));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_TRUE(worker.HasThread());
    ASSERT_TRUE(eventually([&] { return trace.steps > 3; }));

    worker.Stop(true);
    EXPECT_TRUE(trace.ended);
    EXPECT_FALSE(worker.HasThread());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(trace.param, 7u);
}

TEST(CThread, StopWithoutWaitOnlyAsks) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(eventually([&] { return trace.steps > 0; }));
    worker.Stop(false);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(eventually([&] { return !worker.HasThread(); }));
    EXPECT_TRUE(trace.ended);
}

TEST(CThread, WorkerThatEndsByItselfGoesIdle) {
    Trace trace;
    Worker worker(trace, 5);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(eventually([&] { return !worker.HasThread(); }));
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(trace.steps, 5);
}

TEST(CThread, DestructionStopsAndJoinsTheWorker) {
    {
        BareWorker worker;
        ASSERT_TRUE(worker.Start());
        ASSERT_TRUE(eventually([&] { return bareTrace.started == 1; }));
    }
    // Run sleeps after seeing the stop flag: only a join waits for that.
    EXPECT_TRUE(bareTrace.ended);
}

TEST(CThread, ThrowingRunLeavesTheObjectIdleAndRestartable) {
    Trace trace;
    Worker worker(trace, -1, true);
    ASSERT_TRUE(worker.Start(1));
    ASSERT_TRUE(eventually([&] { return !worker.HasThread(); }));
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(trace.started, 1);

    ASSERT_TRUE(worker.Start(2));
    ASSERT_TRUE(eventually([&] { return !worker.HasThread(); }));
    EXPECT_EQ(trace.started, 2);
    EXPECT_EQ(trace.param, 2u);
}

TEST(CThread, StartAfterAFinishedRunUsesTheNewParameter) {
    Trace trace;
    Worker worker(trace, 3);
    ASSERT_TRUE(worker.Start(10));
    ASSERT_TRUE(eventually([&] { return !worker.HasThread(); }));
    trace.steps = 0;
    ASSERT_TRUE(worker.Start(20));
    ASSERT_TRUE(eventually([&] { return !worker.HasThread(); }));
    EXPECT_EQ(trace.started, 2);
    EXPECT_EQ(trace.param, 20u);
    EXPECT_EQ(trace.steps, 3);
}

TEST(CThread, StartWhileRunningReplacesTheWorker) {
    Trace trace;
    Worker worker(trace);
    ASSERT_TRUE(worker.Start(1));
    ASSERT_TRUE(eventually([&] { return trace.steps > 0; }));
    ASSERT_TRUE(worker.Start(2));
    // The first worker was stopped and joined before the second began.
    EXPECT_TRUE(eventually([&] { return trace.started == 2; }));
    EXPECT_EQ(trace.param, 2u);
    EXPECT_TRUE(worker.IsRunning());
    worker.Stop(true);
    EXPECT_FALSE(worker.HasThread());
}

} // namespace
} // namespace lexicor
