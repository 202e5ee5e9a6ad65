#include "support/BusyWork.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <QGuiApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

// The work waits for a timer of the window's thread: it ends only because the window
// keeps serving its events while the work runs. The wait is bounded, so a window that
// froze fails the test instead of hanging it.
TEST(BusyWork, TheWindowKeepsRunningItsEventsWhileTheWorkRuns) {
    BusyWork busy;
    std::atomic<bool> ticked{false};
    bool busyDuringWork = false;
    bool cursorDuringWork = false;
    bool nestedRanInPlace = false;
    QTimer::singleShot(0, [&] {
        busyDuringWork = busy.isBusy();
        cursorDuringWork = QGuiApplication::overrideCursor() != nullptr;
        // A second task while one runs is not queued behind it: it runs at once.
        busy.run([&] { nestedRanInPlace = true; });
        ticked = true;
    });
    bool sawTick = false;
    busy.run([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ticked && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sawTick = ticked;
    });
    EXPECT_TRUE(sawTick);
    EXPECT_TRUE(busyDuringWork);
    EXPECT_TRUE(cursorDuringWork);
    EXPECT_TRUE(nestedRanInPlace);
    EXPECT_FALSE(busy.isBusy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace lexicor::test
