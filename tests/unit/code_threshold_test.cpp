#include "calc/code_threshold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Quotients of typed decimals that the code means to be exactly on a limit.
TEST(CodeThreshold, TypedQuotientsOnTheLimitCountAsOnIt) {
    const double onFourteen = 8.4 / 0.6;  // 14.000000000000002 in binary
    ASSERT_GT(onFourteen, 14.0);
    EXPECT_TRUE(calc::AtMost(onFourteen, 14.0));
    EXPECT_FALSE(calc::Exceeds(onFourteen, 14.0));
    EXPECT_TRUE(calc::AtLeast(onFourteen, 14.0));
    EXPECT_FALSE(calc::Below(onFourteen, 14.0));

    const double onFive = 2.35 / 0.47;
    EXPECT_FALSE(calc::Exceeds(onFive, 5.0));
    EXPECT_TRUE(calc::AtMost(onFive, 5.0));
}

TEST(CodeThreshold, ValuesClearOfTheLimitCompareAsUsual) {
    EXPECT_TRUE(calc::Exceeds(14.001, 14.0));
    EXPECT_FALSE(calc::AtMost(14.001, 14.0));
    EXPECT_TRUE(calc::Below(13.999, 14.0));
    EXPECT_FALSE(calc::AtLeast(13.999, 14.0));
    EXPECT_TRUE(calc::Below(-1e-3, 0.0));
    EXPECT_TRUE(calc::Exceeds(1e-3, 0.0));
}

TEST(CodeThreshold, NotANumberSatisfiesNoComparison) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(calc::AtMost(nan, 1.0));
    EXPECT_FALSE(calc::Below(nan, 1.0));
    EXPECT_FALSE(calc::AtLeast(nan, 1.0));
    EXPECT_FALSE(calc::Exceeds(nan, 1.0));
}

TEST(CodeThreshold, InfinitiesLieBeyondEveryLimit) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(calc::Exceeds(inf, 1e300));
    EXPECT_FALSE(calc::AtMost(inf, 1e300));
    EXPECT_TRUE(calc::Below(-inf, -1e300));
}

}  // namespace
