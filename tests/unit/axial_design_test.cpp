#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/axial_design.h"

namespace {

// The dialog's defaults: rectangle 0.5 × 0.9, l = 13.5, one end fixed and one
// hinged, C30, HRB335 bars of 18 mm, N = 6000, γ0 = 1.0.
calc::CAxialCompDesign Defaults() {
    calc::CAxialCompDesign a;
    a.sectionKind = 1;
    a.l = 13.5;
    a.restraint = 2;
    a.b = 0.5;
    a.h = 0.9;
    a.gamma0 = 1.0;
    a.d = 18;
    a.fcd = 13.8;
    a.fsdc = 280;
    a.N = 6000;
    return a;
}

TEST(AxialCompDesign, DefaultsWorkedExample) {
    calc::CAxialCompDesign a = Defaults();
    a.Calculate();
    EXPECT_DOUBLE_EQ(a.stability.m_l0, 9.45);
    EXPECT_NEAR(a.phi, 0.783, 1e-12);  // 0.81 + (0.75 − 0.81)·0.45
    EXPECT_DOUBLE_EQ(a.A, 0.45);
    // A's subtracted from the concrete area: 0.008656 m², 34.0 bars.
    EXPECT_NEAR(a.Asc, 0.0086561, 1e-7);
    EXPECT_EQ(a.n, 35);
}

TEST(AxialCompDesign, SectionKinds) {
    calc::CAxialCompDesign circle = Defaults();
    circle.sectionKind = 2;
    circle.r = 0.3;  // l0/2r = 15.75
    circle.A = 99;   // overwritten by π·r²
    circle.Calculate();
    EXPECT_DOUBLE_EQ(circle.stability.m_sectionSize, 0.6);
    EXPECT_NEAR(circle.phi, 0.80, 1e-12);
    EXPECT_NEAR(circle.A, 0.2827433, 1e-7);
    EXPECT_EQ(circle.n, 66);

    calc::CAxialCompDesign any = Defaults();
    any.sectionKind = 3;
    any.i = 0.25;  // l0/i = 37.8
    any.A = 0.45;  // kept as given
    any.Calculate();
    EXPECT_NEAR(any.phi, 0.968, 1e-12);
    EXPECT_DOUBLE_EQ(any.A, 0.45);
    EXPECT_EQ(any.n, 10);
}

TEST(AxialCompDesign, BarCountRoundsUpFromOnePercentOfABar) {
    calc::CAxialCompDesign a = Defaults();
    const double bar = 18.0 * 18.0 * 7.853981633974476e-07;
    a.Asc = 0.01 * bar;
    a.CalcBarCount();
    EXPECT_EQ(a.n, 1);
    a.Asc = 0.009999 * bar;
    a.CalcBarCount();
    EXPECT_EQ(a.n, 0);
    a.Asc = 3 * bar;
    a.CalcBarCount();
    EXPECT_EQ(a.n, 3);
    a.Asc = -0.5;  // the concrete alone suffices
    a.CalcBarCount();
    EXPECT_EQ(a.n, 0);
    for (double notFinite : {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        a.Asc = notFinite;
        a.CalcBarCount();
        EXPECT_FALSE(a.n.has_value()) << notFinite;
    }
}

TEST(AxialCompDesign, ZeroShortSideHasNoBarCount) {
    // No finite slenderness: φ = 0 and A's is not finite.
    calc::CAxialCompDesign a = Defaults();
    a.b = 0;
    a.Calculate();
    EXPECT_EQ(a.phi, 0.0);
    EXPECT_FALSE(std::isfinite(a.Asc));
    EXPECT_FALSE(a.n.has_value());
}

TEST(AxialCompDesign, SpiralDataChangeNothing) {
    calc::CAxialCompDesign plain = Defaults();
    plain.Calculate();
    calc::CAxialCompDesign spiral = Defaults();
    spiral.c = 0.05;
    spiral.ds = 12;
    spiral.fsds = 330;
    spiral.s = 0.05;
    spiral.grade = 50;
    spiral.Calculate();
    EXPECT_EQ(spiral.phi, plain.phi);
    EXPECT_EQ(spiral.Asc, plain.Asc);
    EXPECT_EQ(spiral.n, plain.n);
}

}  // namespace
