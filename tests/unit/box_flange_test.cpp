#include "calc/box_flange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using calc::CBoxFlangeCalc;

constexpr double kInf = std::numeric_limits<double>::infinity();

struct RhoCase {
    double ratio;
    double rhoS;
    double rhoF;
};

TEST(BoxFlangeCurves, ReadAtTheTableRatio) {
    const CBoxFlangeCalc calc;
    const double nan = std::nan("");
    const RhoCase cases[] = {
        // Below the first point, and a ratio that is not a number: no reduction.
        {0.049, 1.0, 1.0},
        {0.0, 1.0, 1.0},
        {-1.0, 1.0, 1.0},
        {-kInf, 1.0, 1.0},
        {nan, 1.0, 1.0},
        // The first point itself, and the points inside.
        {0.05, 0.99, 0.99},
        {0.10, 0.715, 0.92},
        {0.65, 0.16, 0.27},
        // Between points: linear (the defaults, 2.3 / 19.4).
        {2.3 / 19.4, 0.655619, 0.886598},
        // The ρf curve ends at 0.247 at 0.70 (0.30 would give 0.294 at 0.69).
        {0.69, 0.152, 0.2516},
        {0.70, 0.15, 0.247},
        // Beyond the curves: their last ordinates.
        {0.8, 0.15, 0.247},
        {5.0, 0.15, 0.247},
        {kInf, 0.15, 0.247},
    };
    for (const RhoCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_NEAR(calc.GetRho(calc.m_rhoSTable, c.ratio), c.rhoS, 1e-6);
        EXPECT_NEAR(calc.GetRho(calc.m_rhoFTable, c.ratio), c.rhoF, 1e-6);
    }
}

TEST(BoxFlangeCurves, AreFilledByTheConstructorAloneAndFallAlongTheRatio) {
    const CBoxFlangeCalc calc;
    EXPECT_EQ(calc.m_l, 0.0);
    EXPECT_EQ(calc.m_widthF, 0.0);
    for (int k = 1; k < CBoxFlangeCalc::kCurvePoints; ++k) {
        EXPECT_GT(calc.m_ratioTable[k], calc.m_ratioTable[k - 1]);
        EXPECT_LT(calc.m_rhoSTable[k], calc.m_rhoSTable[k - 1]);
        EXPECT_LT(calc.m_rhoFTable[k], calc.m_rhoFTable[k - 1]);
        EXPECT_LE(calc.m_rhoSTable[k], calc.m_rhoFTable[k]);
    }
}

struct SpanCase {
    int system;
    int span;
    double l1;
    double l2;
};

TEST(BoxFlangeSpans, FollowTheStructureSystem) {
    const SpanCase cases[] = {
        {1, 1, 10.0, 10.0},
        {1, 2, 10.0, 10.0},
        // End span: the intermediate support takes 0.2·(l + l) = 0.4·l, not 0.8·l.
        {2, 1, 8.0, 4.0},
        {2, 2, 6.0, 4.0},
        {2, 0, 6.0, 4.0},  // any span other than the end span is a middle span
        {3, 1, 15.0, 15.0},
        {0, 1, 15.0, 15.0},  // any other system is a cantilever
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << " span " << c.span);
        CBoxFlangeCalc calc;
        calc.m_l = 10.0;
        calc.m_b = 1.0;
        calc.m_system = c.system;
        calc.m_span = c.span;
        calc.Calculate();
        EXPECT_DOUBLE_EQ(calc.m_l1, c.l1);
        EXPECT_DOUBLE_EQ(calc.m_l2, c.l2);
        EXPECT_DOUBLE_EQ(calc.m_ratioF, 1.0 / c.l1);
        EXPECT_DOUBLE_EQ(calc.m_ratioS, 1.0 / c.l2);
    }
}

CBoxFlangeCalc Simple(double l, double b) {
    CBoxFlangeCalc calc;
    calc.m_l = l;
    calc.m_b = b;
    calc.m_system = CBoxFlangeCalc::kSimplySupported;
    calc.m_span = CBoxFlangeCalc::kEndSpan;
    calc.Calculate();
    return calc;
}

TEST(BoxFlangeWidths, TakeTheFixedWidthsFromARatioOfSevenTenths) {
    const CBoxFlangeCalc atLimit = Simple(10.0, 7.0);  // b/l = 0.7 exactly
    EXPECT_DOUBLE_EQ(atLimit.m_widthF, 0.173 * 10.0);
    EXPECT_DOUBLE_EQ(atLimit.m_widthS, 0.104 * 10.0);  // not 0.15·7 = 1.05
    const CBoxFlangeCalc below = Simple(10.0, 6.9);
    EXPECT_NEAR(below.m_widthF, 0.2516 * 6.9, 1e-9);
    EXPECT_NEAR(below.m_widthS, 0.152 * 6.9, 1e-9);
}

TEST(BoxFlangeWidths, AreDefinedForAZeroOrUndefinedRatio) {
    // l = 0: both ratios infinite, the fixed widths of a zero span.
    const CBoxFlangeCalc noSpan = Simple(0.0, 2.3);
    EXPECT_DOUBLE_EQ(noSpan.m_rhoS, 0.15);
    EXPECT_DOUBLE_EQ(noSpan.m_rhoF, 0.247);
    EXPECT_EQ(noSpan.m_widthS, 0.0);
    EXPECT_EQ(noSpan.m_widthF, 0.0);
    // l = b = 0: undefined ratios read as no reduction, and a zero width.
    const CBoxFlangeCalc nothing = Simple(0.0, 0.0);
    EXPECT_EQ(nothing.m_rhoS, 1.0);
    EXPECT_EQ(nothing.m_rhoF, 1.0);
    EXPECT_EQ(nothing.m_widthS, 0.0);
    EXPECT_EQ(nothing.m_widthF, 0.0);
    // A width that is not a number stays one, through ρ = 1.
    const CBoxFlangeCalc undefinedWidth = Simple(19.4, std::nan(""));
    EXPECT_EQ(undefinedWidth.m_rhoF, 1.0);
    EXPECT_TRUE(std::isnan(undefinedWidth.m_widthF));
    EXPECT_TRUE(std::isnan(undefinedWidth.m_a));
}

TEST(BoxFlangeTransition, IsTheWidthUpToAQuarterSpanAndATenthOfTheSpan) {
    const CBoxFlangeCalc wide = Simple(19.4, 2.3);
    EXPECT_DOUBLE_EQ(wide.m_a, 2.3);
    EXPECT_DOUBLE_EQ(wide.m_c, 1.94);
    const CBoxFlangeCalc shortSpan = Simple(8.0, 2.3);
    EXPECT_DOUBLE_EQ(shortSpan.m_a, 2.0);
    EXPECT_DOUBLE_EQ(shortSpan.m_c, 0.8);
}

TEST(BoxFlangeInterpolation, RunsFromRhoSToRhoF) {
    const CBoxFlangeCalc calc = Simple(19.4, 2.3);
    EXPECT_NEAR(calc.InterpolateRho(2.3, 0.0), calc.m_rhoS, 1e-12);
    EXPECT_NEAR(calc.InterpolateRho(2.3, 2.3), calc.m_rhoF, 1e-12);
    EXPECT_NEAR(calc.InterpolateRho(4.0, 2.0), (calc.m_rhoS + calc.m_rhoF) / 2, 1e-12);
    // A segment of no length: not finite, and no fault.
    EXPECT_EQ(calc.InterpolateRho(0.0, 1.0), kInf);
    EXPECT_TRUE(std::isnan(calc.InterpolateRho(0.0, 0.0)));
}

}  // namespace
