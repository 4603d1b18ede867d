// The T-beam calculation alone, for what the dialog cannot reach or its two
// decimals hide.
#include <gtest/gtest.h>

#include "calc/tbeam_flange.h"

namespace {

calc::CTBeamFlangeCalc Defaults(int flangeType) {
    calc::CTBeamFlangeCalc calc;
    calc.l = 16.0;
    calc.d = 2.8;
    calc.b = 0.25;
    calc.bh = 0.45;
    calc.hf = 0.15;
    calc.hh = 0.35;
    calc.w = 1.25;
    calc.supportType = 1;
    calc.momentRegion = 1;
    calc.flangeType = flangeType;
    return calc;
}

TEST(TBeamFlangeCalc, EveryFieldStartsAtZero) {
    const calc::CTBeamFlangeCalc calc;
    EXPECT_EQ(calc.supportType, 0);
    EXPECT_EQ(calc.momentRegion, 0);
    EXPECT_EQ(calc.flangeType, 0);
    EXPECT_EQ(calc.finalWidth, 0.0);
}

TEST(TBeamFlangeCalc, OuterGirderIsHalfTheInnerPlusTheSmallerCantileverPart) {
    auto calc = Defaults(2);
    calc.Calculate();
    // 0.5·(2.8 + 0.25) = 1.525, plus min(6·0.25 = 1.5, 1.25).
    EXPECT_DOUBLE_EQ(calc.result1, 1.525 + 1.5);
    EXPECT_DOUBLE_EQ(calc.result2, 1.525 + 1.25);
    EXPECT_DOUBLE_EQ(calc.finalWidth, 2.775);
    EXPECT_EQ(calc.result3, 10000.0);
}

TEST(TBeamFlangeCalc, WideCantileverDoesNotLimitEvenAVeryWideFlange) {
    auto calc = Defaults(2);
    calc.hh = 5000;  // six times the mean thickness far above 10000
    calc.w = 10000;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.finalWidth, calc.result1);
    EXPECT_GT(calc.finalWidth, 15000.0);
    // Just below the limit the cantilever width counts.
    calc.w = 9999;
    calc.Calculate();
    EXPECT_DOUBLE_EQ(calc.finalWidth, 1.525 + 9999);
}

}  // namespace
