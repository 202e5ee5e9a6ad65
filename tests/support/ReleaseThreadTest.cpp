#include "support/ReleaseThread.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

// Tells on which thread the last of its moved copies went.
struct FreedOn {
    explicit FreedOn(std::thread::id* where) : where(where) {}
    FreedOn(FreedOn&& other) noexcept : where(std::exchange(other.where, nullptr)) {}
    ~FreedOn() {
        if (where)
            *where = std::this_thread::get_id();
    }
    std::thread::id* where;
};

TEST(ReleaseThread, FreesWhatItIsGivenOnAThreadOfItsOwn) {
    std::thread::id first;
    std::thread::id second;
    ReleaseThread::take(FreedOn(&first));
    ReleaseThread::take(FreedOn(&second));
    ReleaseThread::waitUntilIdle();
    EXPECT_NE(first, std::thread::id()) << "not freed yet";
    EXPECT_NE(first, std::this_thread::get_id());
    EXPECT_EQ(second, first);
}

// Frees slowly, as a big glossary does, only much slower.
struct SlowToFree {
    explicit SlowToFree(std::atomic<bool>* started) : started(started) {}
    SlowToFree(SlowToFree&& other) noexcept : started(std::exchange(other.started, nullptr)) {}
    ~SlowToFree() {
        if (!started)
            return;
        started->store(true);
        std::this_thread::sleep_for(std::chrono::seconds(30));
    }
    std::atomic<bool>* started;
};

void exitWhileFreeing() {
    static std::atomic<bool> started{false};
    ReleaseThread::take(SlowToFree(&started));
    ReleaseThread::take(SlowToFree(&started));
    while (!started.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A process still waiting for the freeing after 5 s is ended by the alarm.
    ::alarm(5);
    std::exit(0);
}

TEST(ReleaseThreadDeathTest, ExitWaitsNeitherForTheFreeingNorForWhatIsLeft) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhileFreeing(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace lexicor::test
