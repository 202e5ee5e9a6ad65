#include "app/ScreenFit.h"

#include <climits>

#include <gtest/gtest.h>

namespace lexicor::test {
namespace {

const QRect kLeftScreen(0, 0, 1920, 1050);
const QRect kRightScreen(1920, 0, 1280, 1000);
const QSize kMinimum(300, 200);

struct FitCase {
    const char* name;
    qint64 left, top, right, bottom;
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, KeepsTheWindowUsable) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitOnScreens(c.left, c.top, c.right, c.bottom, {kLeftScreen, kRightScreen}, kMinimum),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ScreenFit,
    ::testing::Values(
        FitCase{"FitsAsStored", 100, 50, 900, 650, QRect(100, 50, 800, 600)},
        FitCase{"OnTheSecondScreen", 2000, 100, 2800, 700, QRect(2000, 100, 800, 600)},
        // Mostly on the second screen: it goes there, whole.
        FitCase{"AcrossTheScreenEdge", 1800, 100, 2600, 700, QRect(1920, 100, 800, 600)},
        FitCase{"AMillionPixelsSquare", 0, 0, 0x00100000, 0x00100000, QRect(0, 0, 1920, 1050)},
        FitCase{"FarOffEveryScreen", 4000000, 5000000, 4000400, 5000300,
                QRect(1520, 750, 400, 300)},
        FitCase{"FarAboveAndLeft", -2000000000, -2000000000, -1999999200, -1999999400,
                QRect(0, 0, 800, 600)},
        FitCase{"TitleBarAboveTheScreen", 100, -40, 900, 560, QRect(100, 0, 800, 600)},
        FitCase{"TooSmall", 100, 100, 110, 105, QRect(100, 100, 300, 200)},
        FitCase{"Inverted", 500, 500, 100, 100, QRect(500, 500, 300, 200)},
        FitCase{"ExtremeNumbers", INT_MIN, INT_MIN, INT_MAX, INT_MAX, QRect(0, 0, 1920, 1050)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFitOnASmallScreen, AMinimumLargerThanTheScreenGivesWayToTheScreen) {
    EXPECT_EQ(fitOnScreens(0, 0, 100, 100, {QRect(0, 0, 250, 150)}, kMinimum),
              QRect(0, 0, 250, 150));
}

} // namespace
} // namespace lexicor::test
