#include "support/ReleaseThread.h"

#include <thread>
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

} // namespace
} // namespace lexicor::test
