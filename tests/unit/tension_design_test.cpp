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
    EXPECT_NEAR(design.rhoMin, 0.0022339, 1e-7);
    // A's at x = ξb·h0 is negative and takes its minimum ρmin·b·h
    EXPECT_DOUBLE_EQ(design.Asc, design.rhoMin * 0.4 * 0.6);
    // x then from the moments about As:
    // fcd·b·x·(h0 − x/2) = γ0·Nd·e − f'sd·A's·(h0 − a's) = 457.75 − 75.06 kN·m,
    // x = 0.55 − √(0.55² − 2·382.69/(13800·0.4)) = 0.14522 (x stayed at 0.308)
    EXPECT_NEAR(design.x, 0.1452233, 1e-7);
    // As = (γ0·Nd + fcd·b·x + f'sd·A's)/fsd = (2645 + 801.63 + 150.12)/280000
    // (0.01605 with x = ξb·h0)
    EXPECT_NEAR(design.As, 0.0128455, 1e-7);
    EXPECT_EQ(design.nt, 41);
    EXPECT_EQ(design.nc, 3);
    EXPECT_TRUE(design.message.empty());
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

void PrintTo(const DesignCase& c, std::ostream* os) {
    *os << c.name;
}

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
        // both steels take the larger area of the asymmetric design
        DesignCase{"Symmetric",
                   [](CTensionDesign& d) { d.arrangement = CTensionDesign::kSymmetric; }, 2,
                   0.1452233, 0.0128455, 0.0128455, 41, 51},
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
        DesignCase{"LargeEccentricity", [](CTensionDesign& d) { d.Md = 2000; }, 2, 0.308, 0.0202719,
                   0.0047535, 65, 19},
        DesignCase{"LargeEccentricitySymmetric",
                   [](CTensionDesign& d) {
                       d.Md = 2000;
                       d.arrangement = CTensionDesign::kSymmetric;
                   },
                   2, 0.308, 0.0202719, 0.0202719, 65, 80},
        // given A's above the need, x = 0.0345 < 2·a's: moments about A's,
        // As = γ0·Nd·e'/(fsd·(h0 − a's)) = 2645·0.67306/(280000·0.5)
        DesignCase{"GivenAscSmallX",
                   [](CTensionDesign& d) {
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(10);
                   },
                   2, 0.0345128, 0.0127161, 0.0025447, 41, 10},
        DesignCase{"GivenAscLargeX",
                   [](CTensionDesign& d) {
                       d.Md = 2000;
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(25);
                   },
                   2, 0.1756447, 0.0192709, 0.0063617, 62, 25},
        // A's below what the design needs (its minimum): the design is shown
        DesignCase{"GivenAscBelowMinimum",
                   [](CTensionDesign& d) {
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(1);
                   },
                   2, 0.1452233, 0.0128455, 0.0005361, 41, 3},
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
        // the reverse: h/2 − as < e0 = 0.22 < h/2 − a's is large eccentricity;
        // x < 0 < 2·a's: As = 2645·(0.3 + 0.22 − 0.05)/(280000·0.45)
        DesignCase{"GivenAscTestUsesAsReverse",
                   [](CTensionDesign& d) {
                       d.as = 0.1;
                       d.Md = 2645 * 0.22;
                       d.givenAsc = CTensionDesign::kAscGiven;
                       d.SetCompBarCount(10);
                   },
                   2, 0, 0.0098663, 0.0025447, 32, 10}),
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

TEST(TensionDesign, InputsThatAdmitNoDesignGiveAMessageAndNoResult) {
    struct Case {
        const char* name;
        std::function<void(CTensionDesign&)> setup;
        const char* message;
    };
    const Case cases[] = {
        {"NoForce", [](CTensionDesign& d) { d.Nd = 0; }, "组合轴力须大于0"},
        {"NegativeMoment", [](CTensionDesign& d) { d.Md = -10; }, "组合弯矩不能为负"},
        {"NoBars", [](CTensionDesign& d) { d.dt = d.dc = 0; }, "钢筋直径须大于0"},
        {"NoWidth", [](CTensionDesign& d) { d.b = 0; }, "截面尺寸须大于0"},
        {"CoversFillTheSection", [](CTensionDesign& d) { d.as = d.asc = 0.3; },
         "钢筋位置须满足 as + a's < h"},
        {"Infinite", [](CTensionDesign& d) { d.h = INFINITY; }, "输入的数值无效"},
        {"NegativeCount",
         [](CTensionDesign& d) {
             d.givenAsc = CTensionDesign::kAscGiven;
             d.SetCompBarCount(-2);
         },
         "受压钢筋根数不能为负"},
    };
    for (const Case& c : cases) {
        CTensionDesign design = Defaults();
        c.setup(design);
        design.Design();
        EXPECT_FALSE(design.hasResult) << c.name;
        EXPECT_EQ(design.message, c.message) << c.name;
        EXPECT_FALSE(design.nt.has_value()) << c.name;
        EXPECT_FALSE(design.nc.has_value()) << c.name;
    }
}

TEST(TensionDesign, GivenAscShortOfTheNeedShowsTheRequiredArea) {
    // Much moment with one bar: x from that A's would pass h0. The design
    // with A's at x = ξb·h0 is shown: e = 1.5122 − 0.25 = 1.2622,
    // A's = (2645·1.2622 − 13800·0.4·0.308·(0.55 − 0.154))/(280000·0.5)
    //     = (3338.6 − 673.1)/140000 = 0.019039.
    CTensionDesign design = Defaults();
    design.Md = 4000;
    design.givenAsc = CTensionDesign::kAscGiven;
    design.SetCompBarCount(1);
    design.Design();
    EXPECT_TRUE(design.hasResult);
    EXPECT_NEAR(design.Asc, 0.019039, 1e-6);
    EXPECT_NEAR(design.x, 0.308, 1e-12);
    EXPECT_EQ(design.message, "受压钢筋不足，需要A's=0.01904 m²");
    EXPECT_TRUE(design.messageIsWarning);

    // Small eccentricity (Md = 100, e0 = 0.0378): two bars against
    // A's = γ0·Nd·e/(fsd·(h0 − a's)) = 2645·0.21219/140000 = 0.0040089.
    design = Defaults();
    design.Md = 100;
    design.givenAsc = CTensionDesign::kAscGiven;
    design.SetCompBarCount(2);
    design.Design();
    EXPECT_EQ(design.type, CTensionDesign::kSmallEccentricity);
    EXPECT_NEAR(design.Asc, 0.0040089, 1e-7);
    EXPECT_EQ(design.message, "受压钢筋不足，需要A's=0.00401 m²");
    // Enough bars (16 of 18 = 0.0040715): the given area stands, As by the
    // moments about A's, 2645·(0.3 + 0.037807 − 0.05)/(280000·0.5) = 0.0054375.
    design.SetCompBarCount(16);
    design.Design();
    EXPECT_NEAR(design.Asc, 0.0040715, 1e-7);
    EXPECT_NEAR(design.As, 0.0054375, 1e-7);
    EXPECT_TRUE(design.message.empty());
}

TEST(TensionDesign, SymmetricKeepsBothAreasEqualWithGivenAsc) {
    // The symmetric need at the defaults is 0.0128455 on each side.
    CTensionDesign design = Defaults();
    design.arrangement = CTensionDesign::kSymmetric;
    design.givenAsc = CTensionDesign::kAscGiven;
    design.SetCompBarCount(10);  // 0.0025447: short
    design.Design();
    EXPECT_NEAR(design.As, 0.0128455, 1e-7);
    EXPECT_EQ(design.As, design.Asc);
    EXPECT_EQ(design.message, "受压钢筋不足，需要A's=0.01285 m²");
    design.SetCompBarCount(60);  // 0.0152681: both sides take it
    design.Design();
    EXPECT_NEAR(design.Asc, 0.0152681, 1e-7);
    EXPECT_EQ(design.As, design.Asc);
    EXPECT_EQ(design.nc, 60);
    EXPECT_TRUE(design.message.empty());
}

TEST(TensionDesign, LargeEccentricityXFollowsTheMomentEquation) {
    // Nd = 100, Md = 300: e0 = 3, e = 2.75. A's at its minimum 0.00053614;
    // x = 0.55 − √(0.3025 − 2·(275 − 75.06)/5520) = 0.070356 < 2·a's, so
    // moments about A's: As = 100·(3 + 0.3 − 0.05)/(280000·0.5) = 0.0023214
    // (0.00697 with x left at ξb·h0).
    CTensionDesign design = Defaults();
    design.Nd = 100;
    design.Md = 300;
    design.Design();
    EXPECT_NEAR(design.x, 0.070356, 1e-6);
    EXPECT_NEAR(design.As, 0.0023214, 1e-7);
    EXPECT_NEAR(design.Asc, 0.00053614, 1e-8);
}

TEST(TensionDesign, EccentricityTestAtTheLimitTypedExactly) {
    // Md/Nd = 250/1000 = 0.25 = h/2 − as, which is 0.24999999999999997 in
    // binary: the force on the tension steel is not between the steels.
    CTensionDesign design = Defaults();
    design.Nd = 1000;
    design.Md = 250;
    design.Design();
    EXPECT_EQ(design.type, CTensionDesign::kLargeEccentricity);
    design.Md = 249;
    design.Design();
    EXPECT_EQ(design.type, CTensionDesign::kSmallEccentricity);
}

TEST(TensionDesign, NoNegativeAreaOrCount) {
    for (double Nd : {1.0, 100.0, 2645.0, 20000.0}) {
        for (double Md : {0.0, 1.0, 100.0, 1119.0, 5000.0}) {
            for (int arrangement : {CTensionDesign::kSymmetric, CTensionDesign::kAsymmetric}) {
                for (int bars : {-1, 0, 3, 200}) {
                    CTensionDesign design = Defaults();
                    design.Nd = Nd;
                    design.Md = Md;
                    design.arrangement = arrangement;
                    if (bars >= 0) {
                        design.givenAsc = CTensionDesign::kAscGiven;
                        design.SetCompBarCount(bars);
                    }
                    design.Design();
                    SCOPED_TRACE(testing::Message() << Nd << " " << Md << " " << bars);
                    ASSERT_TRUE(design.hasResult);
                    EXPECT_TRUE(std::isfinite(design.x) && design.x >= 0);
                    EXPECT_GT(design.As, 0);
                    EXPECT_GT(design.Asc, 0);
                    // a count of 0 only for less than 1 % of a bar
                    EXPECT_GE(design.nt.value_or(-1), 0);
                    EXPECT_GE(design.nc.value_or(-1), 0);
                }
            }
        }
    }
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
