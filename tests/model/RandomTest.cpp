#include "model/Random.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace lexicor::test {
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

TEST(Random, NearbySeedsGiveUnrelatedFirstDraws) {
    // Raw states one apart give first draws about 3 apart; "sometimes" (one in five)
    // would then ask a flagged word in every start of the same minute or in none.
    int close = 0;
    int asked = 0;
    Random previous;
    previous.seedMixed(1'734'500'000);
    int last = previous.draw();
    for (std::uint64_t s = 1'734'500'001; s <= 1'734'501'000; ++s) {
        Random r;
        r.seedMixed(s);
        const int first = r.draw();
        close += std::abs(first - last) < 256;
        asked += first % 5 == 0;
        last = first;
    }
    EXPECT_LT(close, 60) << "of 1000 neighbouring seeds";
    EXPECT_GT(asked, 140);
    EXPECT_LT(asked, 260);
    Random a;
    Random b;
    a.seedMixed(42);
    b.seedMixed(42);
    EXPECT_EQ(a.draw(), b.draw()) << "a mixed seed stays reproducible";
}

} // namespace

} // namespace lexicor::test
