// The flexural design alone: the compression zone in the flange and in the
// web, the steel area of each case, the bar count's rounding and the failed
// solve.
#include "calc/flexural_design.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The calculator's defaults: C30 (fcd 13.8), HRB335 (fsd 280), γ0 1.0.
calc::CFlexuralDesign Defaults() {
    calc::CFlexuralDesign design;
    design.Md = 1200;
    design.gamma0 = 1.0;
    design.fsd = 280;
    design.fcd = 13.8;
    design.bf = 1.25;
    design.b = 0.45;
    design.h = 0.75;
    design.hf = 0.25;
    design.as = 0.05;
    design.d = 20;
    return design;
}

TEST(FlexuralDesign, WorkedExampleInTheFlange) {
    calc::CFlexuralDesign design = Defaults();
    design.CalcZoneHeight();
    EXPECT_DOUBLE_EQ(design.h0, 0.70);
    EXPECT_NEAR(design.Mf, 2479.6875, 1e-9);
    EXPECT_NEAR(design.x, 0.10765756085065858, 1e-15);
    EXPECT_FALSE(design.sectionTooSmall);
    design.CalcSteelArea();
    EXPECT_NEAR(design.As, 0.006632474730978075, 1e-17);  // x·b'f·fcd/fsd
    design.CalcBarCount();
    EXPECT_EQ(design.n, 22);
}

TEST(FlexuralDesign, RectangleUsesTheWebWidthForTheWholeBlock) {
    calc::CFlexuralDesign design = Defaults();
    design.hf = 0;
    design.CalcZoneHeight();
    EXPECT_EQ(design.Mf, 0.0);
    EXPECT_NEAR(design.x, 0.37824454931064616, 1e-15);
    design.CalcSteelArea();
    EXPECT_NEAR(design.As, design.x * 0.45 * 13.8 / 280, 1e-17);
}

TEST(FlexuralDesign, WebCaseAddsTheFlangeToTheWebBlock) {
    calc::CFlexuralDesign design = Defaults();
    design.Md = 3000;  // above Mf
    design.CalcZoneHeight();
    const double h0w = 0.75 - 0.25 - 0.05;
    const double xw = h0w - std::sqrt(h0w * h0w - 2 * (3000 - design.Mf) / (13.8 * 0.45 * 1000));
    EXPECT_NEAR(design.x, xw + 0.25, 1e-15);
    design.CalcSteelArea();
    EXPECT_NEAR(design.As, 13.8 * ((design.x - 0.25) * 0.45 + 0.25 * 1.25) / 280, 1e-17);
}

TEST(FlexuralDesign, MomentEqualToTheFlangeMomentTakesTheWebBranch) {
    calc::CFlexuralDesign design = Defaults();
    design.CalcZoneHeight();
    design.Md = design.Mf;
    design.CalcZoneHeight();
    EXPECT_EQ(design.x, 0.25);  // the web block has zero height
}

TEST(FlexuralDesign, FailedSolve) {
    calc::CFlexuralDesign design = Defaults();
    EXPECT_EQ(design.SolveZoneHeight(10000, 0.75, 0.45), 1000.0);
    EXPECT_TRUE(design.sectionTooSmall);

    // Web case of a rectangle: x stays 1000.
    design = Defaults();
    design.hf = 0;
    design.Md = 5000;
    design.CalcZoneHeight();
    EXPECT_TRUE(design.sectionTooSmall);
    EXPECT_EQ(design.x, 1000.0);

    // Web case with a flange: 1000 + h'f is out of range and becomes 0.
    design = Defaults();
    design.Md = 6000;
    design.CalcZoneHeight();
    EXPECT_TRUE(design.sectionTooSmall);
    EXPECT_EQ(design.x, 0.0);
    design.CalcSteelArea();
    EXPECT_EQ(design.As, 0.0);

    // The flag belongs to the last computation.
    design.Md = 1200;
    design.CalcZoneHeight();
    EXPECT_FALSE(design.sectionTooSmall);
}

TEST(FlexuralDesign, ZoneHeightResetsAreaAndCount) {
    calc::CFlexuralDesign design = Defaults();
    design.As = 1;
    design.n = 5;
    design.CalcZoneHeight();
    EXPECT_EQ(design.As, 0.0);
    EXPECT_EQ(design.n, 0.0);
}

TEST(FlexuralDesign, BarCountRoundsUpUnlessTheFractionIsBelowOneThousandth) {
    const double bar = 20 * 20 * 7.853981633974475e-7;
    struct Case {
        double bars;
        double n;
    };
    for (const Case& c : {Case{21.0005, 21}, Case{21.002, 22}, Case{21.0, 21}, Case{0.0, 0}}) {
        calc::CFlexuralDesign design = Defaults();
        design.As = c.bars * bar;
        design.CalcBarCount();
        EXPECT_EQ(design.n, c.n) << c.bars;
    }
    calc::CFlexuralDesign design = Defaults();
    design.d = 0;  // no bar area: no count
    design.As = 0.006;
    design.CalcBarCount();
    EXPECT_TRUE(std::isnan(design.n));
}

}  // namespace
