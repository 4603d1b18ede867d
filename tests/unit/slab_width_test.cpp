// The slab calculation alone, where the dialog's two decimals hide the
// difference: the thresholds of 0.001 and the cantilever limit.
#include <gtest/gtest.h>

#include "calc/slab_width.h"

namespace {

calc::CSlabWidthCalc Defaults(int wheelPosition) {
    calc::CSlabWidthCalc calc;
    calc.l = 1.5;
    calc.h = 0.2;
    calc.t = 0.15;
    calc.d = 3.0;
    calc.x = 0.5;
    calc.a1 = 0.2;
    calc.b1 = 0.6;
    calc.wheelPosition = wheelPosition;
    return calc;
}

TEST(SlabWidthCalc, StartsInTheMiddleOfTheSpanWithEveryNumberZero) {
    const calc::CSlabWidthCalc calc;
    EXPECT_EQ(calc.wheelPosition, 1);
    EXPECT_EQ(calc.l, 0.0);
    EXPECT_EQ(calc.a, 0.0);
    EXPECT_EQ(calc.b, 0.0);
}

TEST(SlabWidthCalc, WheelSpacingCountsOnlyAboveOneMillimetre) {
    auto calc = Defaults(1);
    calc.l = 0.3;  // so that a1 + 2h + l/3 governs over 2l/3
    calc.d = 0.001;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.1);
    calc.d = 0.0011;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.1 + 0.0011);
}

TEST(SlabWidthCalc, DistanceFromTheSupportCountsOnlyAboveOneMillimetre) {
    auto calc = Defaults(2);
    calc.x = 0.001;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.15);
    calc.x = 0.0011;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.15 + 0.0022);
}

TEST(SlabWidthCalc, NearTheSupportNotWiderThanInTheMiddleOfTheSpan) {
    auto calc = Defaults(2);
    calc.x = 2.0;  // a1 + 2h + t + 2x = 4.75
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.5 + 3.0);
    calc.d = 0;  // one wheel: the middle of the span gives a1 + 2h + l/3
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.a, 0.2 + 0.4 + 0.5);
}

TEST(SlabWidthCalc, CantileverWarnsOnlyAboveTwoAndAHalfMetres) {
    auto calc = Defaults(3);
    calc.a1 = 0;
    calc.h = 0;
    calc.x = 2.5;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.c, 2.5);
    EXPECT_FALSE(calc.cantileverTooLong);
    calc.x = 2.5000001;
    calc.Calculate();
    EXPECT_TRUE(calc.cantileverTooLong);
    EXPECT_DOUBLE_EQ(calc.a, 5.0000002);
    // Leaving the cantilever clears the warning.
    calc.wheelPosition = 1;
    calc.Calculate();
    EXPECT_FALSE(calc.cantileverTooLong);
}

TEST(SlabWidthCalc, UnknownPositionWritesOnlyB) {
    auto calc = Defaults(4);
    calc.a = 7.0;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.b, 1.0);
    EXPECT_EQ(calc.a, 7.0);
}

}  // namespace
