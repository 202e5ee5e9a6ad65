#include "model/Random.h"

#include <gtest/gtest.h>

using namespace lexicor;

namespace {

TEST(Random, SeededSourcesRepeatTheClassicSequence) {
    Random a(1);
    const int classic[] = {41, 18467, 6334, 26500, 19169};
    for (const int expected : classic) {
        EXPECT_EQ(a.draw(), expected);
    }
    Random b(12345);
    Random c(12345);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(b.draw(), c.draw());
    }
    c.seed(1);
    EXPECT_EQ(c.draw(), 41);
}

TEST(Random, BelowStaysInRangeAndUsesWideDrawsForLargeRanges) {
    Random r(5);
    bool beyond15Bits = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_LT(r.below(7), 7u);
        const std::uint32_t wide = r.below(100000);
        EXPECT_LT(wide, 100000u);
        beyond15Bits = beyond15Bits || wide > 32767;
    }
    EXPECT_TRUE(beyond15Bits);
    EXPECT_EQ(r.below(1), 0u);
    EXPECT_EQ(r.below(0), 0u);
}

} // namespace
