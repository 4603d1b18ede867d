#include "calc/tension_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace {

using calc::CTensionDesign;

// The dialog's defaults: b = 0.4, h = 0.6, as = a's = 0.05, Md = 1119,
// Nd = 2645, C30, bars of 20 (tension) and 18 mm (compression), γ0 = 1.0,
// eccentric tension, asymmetric.
CTensionDesign Defaults() {
    CTensionDesign design;
    design.Nd = 2645;
    design.Md = 1119;
    design.dt = 20;
    design.dc = 18;
    design.h = 0.6;
    design.b = 0.4;
    design.as = 0.05;
    design.asc = 0.05;
    design.L = 8.4;
    design.restraint = 2;
    design.gamma0 = 1.0;
    design.kind = CTensionDesign::kEccentric;
    design.arrangement = CTensionDesign::kAsymmetric;
    design.concrete = "C30";
    design.givenAsc = CTensionDesign::kAscDesigned;
    return design;
}

TEST(TensionDesign, DefaultsWorkedExample) {
    CTensionDesign design = Defaults();
    design.Design();
    EXPECT_EQ(design.steel, "HRB335");
    EXPECT_NEAR(design.e0, 0.42306, 1e-5);
    EXPECT_EQ(design.type, CTensionDesign::kLargeEccentricity);
    // the force lies outside the tension steel: e = e0 − h/2 + as
    EXPECT_NEAR(design.e, 0.17306, 1e-5);
    EXPECT_NEAR(design.x, 0.308, 1e-12);
    EXPECT_NEAR(design.rhoMin, 0.0022339, 1e-7);
    // A's from the formula is negative and takes its minimum ρmin·b·h
    EXPECT_DOUBLE_EQ(design.Asc, design.rhoMin * 0.4 * 0.6);
    EXPECT_NEAR(design.As, 0.016055, 1e-6);
    EXPECT_EQ(design.nt, 52);
    EXPECT_EQ(design.nc, 3);
}

struct DesignCase {
    const char* name;
    std::function<void(CTensionDesign&)> setup;
    int type;
    double x;
    double As;
    double Asc;
    int nt;
    int nc;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class TensionDesignCases : public ::testing::TestWithParam<DesignCase> {};

TEST_P(TensionDesignCases, Branch) {
    const DesignCase& expected = GetParam();
    CTensionDesign design = Defaults();
    expected.setup(design);
    design.Design();
    EXPECT_EQ(design.type, expected.type);
    EXPECT_NEAR(design.x, expected.x, 1e-6);
    EXPECT_NEAR(design.As, expected.As, 1e-7);
    EXPECT_NEAR(design.Asc, expected.Asc, 1e-7);
    EXPECT_EQ(design.nt, expected.nt);
    EXPECT_EQ(design.nc, expected.nc);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, TensionDesignCases,
    ::testing::Values(
        DesignCase{"Symmetric", [](CTensionDesign& d) { d.arrangement = CTensionDesign::kSymmetric; },
                   2, 0.308, 0.0160546, 0.0160546, 52, 64},
        DesignCase{"Axial", [](CTensionDesign& d) { d.kind = CTensionDesign::kAxial; }, 3, 0,
                   0.0094464, 0, 31, 0},
        // small eccentricity: e0 = 0.1134 < h/2 − as; no minimum applies
        DesignCase{"SmallEccentricity", [](CTensionDesign& d) { d.Md = 300; }, 1, 0.6, 0.0068661,
                   0.0025804, 22, 11},
        DesignCase{"SmallEccentricitySymmetric",
                   [](CTensionDesign& d) {
                       d.Md = 300;
                       d.arrangement = CTensionDesign::kSymmetric;
                   },
                   1, 0.6, 0.0068661, 0.0068661, 22, 27},
        // large eccentricity with A's above its minimum: e = e0 − h/2 + as
        // (with h/2 − e0 − as, A's would fall to its minimum and As to 0.01605)
        DesignCase{"LargeEccentricity", [](CTensionDesign& d) { d.Md = 2000; }, 2, 0.308,
                   0.0202719, 0.0047535, 65, 19},
        DesignCase{"LargeEccentricitySymmetric",
                   [](CTensionDesign& d) {
                       d.Md = 2000;
                       d.arrangement = CTensionDesign::kSymmetric;
                   },
                   2, 0.308, 0.0202719, 0.0202719, 65, 80},
        // given A's, x ≤ 2·a's: the compression steel is ignored; As stays
        // above γ0·Nd/fsd = 0.00945 (the force lies outside As)
        DesignCase{"GivenAscSmallX",
                   [](CTensionDesign& d) {
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(10);
                   },
                   2, 0.1803400, 0.0130017, 0.0025447, 42, 10},
        DesignCase{"GivenAscLargeX",
                   [](CTensionDesign& d) {
                       d.Md = 2000;
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(25);
                   },
                   2, 0.1756447, 0.0192709, 0.0063617, 62, 25},
        // A's below its minimum is raised after As has been designed with it
        DesignCase{"GivenAscBelowMinimum",
                   [](CTensionDesign& d) {
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(1);
                   },
                   2, 0.1632748, 0.0129197, 0.0005361, 42, 3},
        // as ≠ a's, h/2 − a's < e0 = 0.22 < h/2 − as: small eccentricity in
        // the given-A's branch as in the main test
        DesignCase{"GivenAscTestUsesAs",
                   [](CTensionDesign& d) {
                       d.asc = 0.1;
                       d.Md = 2645 * 0.22;
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(10);
                   },
                   1, 0.6, 0.0088167, 0.0025447, 29, 10},
        // the reverse: h/2 − as < e0 = 0.22 < h/2 − a's is large eccentricity
        DesignCase{"GivenAscTestUsesAsReverse",
                   [](CTensionDesign& d) {
                       d.as = 0.1;
                       d.Md = 2645 * 0.22;
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(10);
                   },
                   2, 0.0195488, 0.0098318, 0.0025447, 32, 10}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

TEST(TensionDesign, MainTestAgreesWithTheGivenAscTest) {
    // For every e0 around the limits, with as ≠ a's, designing A's and
    // giving it find the same kind of eccentricity.
    for (double e0 : {0.15, 0.199, 0.21, 0.24, 0.249, 0.26, 0.3}) {
        for (double asc : {0.05, 0.1}) {
            CTensionDesign designed = Defaults();
            designed.asc = asc;
            designed.Md = 2645 * e0;
            designed.Design();
            CTensionDesign given = Defaults();
            given.asc = asc;
            given.Md = 2645 * e0;
            given.givenAsc = CTensionDesign::kAscGiven;
            given.SetCompBarCount(10);
            given.Design();
            EXPECT_EQ(designed.type, given.type) << "e0 " << e0 << " a's " << asc;
        }
    }
}

TEST(TensionDesign, DegenerateInputsDoNotCrash) {
    CTensionDesign noForce = Defaults();
    noForce.Nd = 0;  // e0 infinite
    noForce.Design();
    EXPECT_FALSE(noForce.nt.has_value());

    CTensionDesign noBars = Defaults();
    noBars.dt = 0;
    noBars.dc = 0;
    noBars.Design();
    EXPECT_FALSE(noBars.nt.has_value());
    EXPECT_FALSE(noBars.nc.has_value());

    // a negative argument of the root in the given-A's branch
    CTensionDesign noRoot = Defaults();
    noRoot.Md = 4000;
    noRoot.givenAsc = CTensionDesign::kAscGiven;
    noRoot.SetCompBarCount(1);
    noRoot.Design();
    EXPECT_TRUE(std::isnan(noRoot.As));
    EXPECT_FALSE(noRoot.nt.has_value());
}

TEST(TensionDesign, MinimumRatioHasAFloorOf02Percent) {
    CTensionDesign design = Defaults();
    design.concrete = "C15";  // 45·0.88/280 % = 0.1414 % < 0.2 %
    design.Design();
    EXPECT_DOUBLE_EQ(design.rhoMin, 0.002);
    EXPECT_DOUBLE_EQ(design.AscMin, 0.002 * 0.4 * 0.6);
    EXPECT_DOUBLE_EQ(design.AsMin, 0.002 * 0.4 * 0.55);
}

}  // namespace
