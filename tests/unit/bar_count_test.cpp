#include "calc/bar_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(BarCount, RoundsUpJustBelowOne) {
    const double bar = calc::BarArea(20);  // 3.1416e-4 m²
    EXPECT_EQ(calc::BarCount(3 * bar, bar, 0.999), 3);
    EXPECT_EQ(calc::BarCount(3.01 * bar, bar, 0.999), 4);
    EXPECT_EQ(calc::BarCount(0.0, bar, 0.99), 0);
    EXPECT_EQ(calc::BarCount(-5 * bar, bar, 0.999), -4);  // negative counts stand
}

TEST(BarCount, IsDefinedForEveryInput) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(calc::BarCount(inf, 1.0, 0.999), std::nullopt);
    EXPECT_EQ(calc::BarCount(std::nan(""), 1.0, 0.999), std::nullopt);
    EXPECT_EQ(calc::BarCount(1.0, 0.0, 0.999), std::nullopt);  // zero diameter
    EXPECT_EQ(calc::BarCount(1e300, 1.0, 0.999), std::nullopt);
    EXPECT_EQ(calc::TruncateToInt(-2.7), -2);
}

}  // namespace
