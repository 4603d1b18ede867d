#include <gtest/gtest.h>

#include <cmath>

#include "calc/shear_design.h"

namespace {

// The dialog's defaults: C30 (fcd 13.8, ftd 1.39), R235 stirrups of 8 mm in
// two legs, five HRB335 bars of 18 mm, b = 500, h = 1800, as = 50, θ = 45°.
calc::CShearDesign Defaults() {
    calc::CShearDesign s;
    s.Vd = 1100;
    s.gamma0 = 1.0;
    s.fsd = 280;
    s.fsv = 195;
    s.fcd = 13.8;
    s.ftd = 1.39;
    s.fcuk = 30;
    s.b = 500;
    s.h = 1800;
    s.nl = 5;
    s.nsv = 2;
    s.as = 50;
    s.dsv = 8;
    s.d = 18;
    s.alpha1 = 1.0;
    s.alpha3 = 1.1;
    s.theta = 45;
    s.xis = 60;
    return s;
}

TEST(ShearDesign, FieldsStartAtZeroButAlpha2) {
    const calc::CShearDesign s;
    EXPECT_EQ(s.alpha2, 1.0);
    EXPECT_EQ(s.Vd, 0.0);
    EXPECT_EQ(s.sv, 0.0);
    EXPECT_EQ(s.nb, 0);
}

TEST(ShearDesign, DefaultsInModeOne) {
    calc::CShearDesign s = Defaults();
    ASSERT_FALSE(s.NeedsOnlyDetailing());  // 608.125 is not above 1100
    EXPECT_DOUBLE_EQ(s.h0, 1750);
    // Section limit with the cube strength: 0.00051·√30·500·1750 = 2444.2
    // (with fcd itself it would be 6158, passing far larger shears).
    EXPECT_NEAR(0.00051 * std::sqrt(s.fcuk) * s.b * s.h0, 2444.21, 0.01);
    ASSERT_TRUE(s.CheckSectionSize());
    s.CalcStirrupSpacing();
    EXPECT_NEAR(s.sv, 190.652, 0.001);  // √fcd instead of √fcu,k would give 129.3
    s.SplitShear(1);
    EXPECT_DOUBLE_EQ(s.Vcs, 660);
    EXPECT_DOUBLE_EQ(s.Vsb, 440);
    s.CalcBentBars();
    EXPECT_NEAR(s.Asb, 2963.11, 0.01);
    EXPECT_EQ(s.nb, 12);
}

TEST(ShearDesign, ModeTwoFromTheSpacing) {
    calc::CShearDesign s = Defaults();
    s.sv = 191;
    ASSERT_FALSE(s.NeedsOnlyDetailing());
    ASSERT_TRUE(s.CheckSectionSize());
    s.SplitShear(2);
    EXPECT_NEAR(s.rhosv, 100.531 / 191 / 500, 1e-8);
    EXPECT_NEAR(s.Vcs, 663.508, 0.001);
    EXPECT_NEAR(s.xis, 60.319, 0.001);
    EXPECT_NEAR(s.Vsb, 1100 - 663.508, 0.001);
    s.CalcBentBars();
    EXPECT_EQ(s.nb, 12);
}

TEST(ShearDesign, TheImportanceFactorCarriesIntoTheBentBars) {
    // γ0 = 1.1: the bent-up bars are designed for γ0·Vsb.
    calc::CShearDesign modeOne = Defaults();
    modeOne.gamma0 = 1.1;
    modeOne.NeedsOnlyDetailing();
    modeOne.CalcStirrupSpacing();
    modeOne.SplitShear(1);
    modeOne.CalcBentBars();
    EXPECT_NEAR(modeOne.Asb, 1.1 * 2963.114, 0.01);  // without γ0: 9 % short, 12 bars
    EXPECT_EQ(modeOne.nb, 13);

    calc::CShearDesign modeTwo = Defaults();
    modeTwo.gamma0 = 1.1;
    modeTwo.sv = 191;
    modeTwo.NeedsOnlyDetailing();
    modeTwo.SplitShear(2);
    // The share is of γ0·Vd, the remainder Vd − Vcs/γ0.
    EXPECT_NEAR(modeTwo.xis, 663.508 / 1210 * 100, 0.001);
    EXPECT_NEAR(modeTwo.Vsb, 1100 - 663.508 / 1.1, 0.001);
    modeTwo.CalcBentBars();
    EXPECT_EQ(modeTwo.nb, 15);
}

TEST(ShearDesign, SteelPercentageIsCappedAt2Point5) {
    calc::CShearDesign s = Defaults();
    s.nl = 40;
    s.d = 32;  // 100·As/(b·h0) = 3.68
    s.NeedsOnlyDetailing();
    s.CalcStirrupSpacing();
    EXPECT_DOUBLE_EQ(s.P, 2.5);
    EXPECT_NEAR(s.sv, 319.696, 0.001);  // uncapped: 384.2
    s.sv = 150;
    s.SplitShear(2);
    EXPECT_NEAR(s.xis, 88.140, 0.001);  // uncapped: 96.6
}

TEST(ShearDesign, BothLimitsAreStrict) {
    calc::CShearDesign s = Defaults();
    s.h0 = s.h - s.as;
    s.Vd = 0.0005 * s.alpha2 * s.ftd * s.b * s.h0;
    EXPECT_FALSE(s.NeedsOnlyDetailing());
    // A shear typed on the limit lands on it, whichever way the product rounds.
    s.Vd = std::nextafter(s.Vd, 0.0);
    EXPECT_FALSE(s.NeedsOnlyDetailing());
    s.Vd = 0.0005 * s.alpha2 * s.ftd * s.b * s.h0 * (1 - 1e-6);
    EXPECT_TRUE(s.NeedsOnlyDetailing());

    s.Vd = 0.00051 * std::sqrt(s.fcuk) * s.b * s.h0;
    EXPECT_FALSE(s.CheckSectionSize());
    s.Vd = std::nextafter(s.Vd, 0.0);
    EXPECT_FALSE(s.CheckSectionSize());
    s.Vd = 0.00051 * std::sqrt(s.fcuk) * s.b * s.h0 * (1 - 1e-6);
    EXPECT_TRUE(s.CheckSectionSize());
}

TEST(ShearDesign, DetailingSpacingFromTheMinimumStirrupRatio) {
    calc::CShearDesign s = Defaults();
    s.CalcDetailingSpacing(0.0018, "R235 箍筋");
    EXPECT_NEAR(s.sv, 111.701, 0.001);
    s.CalcDetailingSpacing(0.0012, "HRB335 及以上箍筋");
    EXPECT_NEAR(s.sv, 167.552, 0.001);
}

TEST(ShearDesign, BentBarsAtTheEdges) {
    calc::CShearDesign s = Defaults();
    s.Vsb = 440;
    s.theta = 90;  // sin θ = 1
    s.CalcBentBars();
    EXPECT_NEAR(s.Asb, 440 * 1333.3333333333333 / 280, 1e-9);
    EXPECT_EQ(s.nb, 9);

    s.Vsb = -220;  // share above 100 %: no bent-up bars
    s.theta = 45;
    s.CalcBentBars();
    EXPECT_EQ(s.Asb, 0.0);
    EXPECT_EQ(s.nb, 0);

    s.Vsb = 440;
    s.theta = 0;  // division by zero: no count
    s.CalcBentBars();
    EXPECT_TRUE(std::isinf(s.Asb));
    EXPECT_FALSE(s.nb.has_value());
}

}  // namespace
