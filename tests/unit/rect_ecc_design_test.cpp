#include "calc/rect_ecc_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {

using calc::CRectEccCompDesign;

constexpr double kPi = 3.14159265358979323846;
double Bars(int count, double diameter) {
    return count * kPi / 4 * diameter * diameter * 1e-6;
}

// The dialog's defaults: rectangle 0.4 × 0.6, as = a's = 0.05, l = 8.4
// fixed-hinged, N = 2645, M = 119, "C30", γ0 = 1.0, d = 20, d' = 18.
CRectEccCompDesign Defaults() {
    CRectEccCompDesign design;
    design.N = 2645;
    design.M = 119;
    design.d = 20;
    design.dPrime = 18;
    design.h = 0.6;
    design.as = 0.05;
    design.asPrime = 0.05;
    design.l = 8.4;
    design.restraint = 2;
    design.b = 0.4;
    design.bfPrime = 0.4;
    design.hfPrime = 0.6;
    design.gamma0 = 1.0;
    design.mode = 2;
    design.concreteName = "C30";
    design.given = 2;
    design.shape = 1;
    return design;
}

CRectEccCompDesign TeeDefaults() {
    CRectEccCompDesign design = Defaults();
    design.shape = 2;
    design.bfPrime = 1.5;
    design.hfPrime = 0.4;
    return design;
}

TEST(RectEccDesign, DefaultsAreOfSmallEccentricity) {
    CRectEccCompDesign design = Defaults();
    design.Calculate();
    EXPECT_NEAR(design.e0, 0.04499, 1e-5);
    EXPECT_DOUBLE_EQ(design.l0, 5.88);
    EXPECT_NEAR(design.zeta1, 0.4209, 1e-4);
    EXPECT_EQ(design.zeta2, 1.0);  // 1.052 clamped
    EXPECT_NEAR(design.eta, 1.3529, 1e-4);
    EXPECT_NEAR(design.e, 0.31087, 1e-5);
    EXPECT_NEAR(design.rhoMin, 0.0022339, 1e-7);
    EXPECT_NEAR(design.AsPrimeMin, 0.00053614, 1e-8);
    // Large trial: A'sL above its minimum, AsL from the sum of forces is
    // negative, so the minimum is taken and the trial fails.
    EXPECT_DOUBLE_EQ(design.xib, 0.56);
    EXPECT_NEAR(design.AsPrimeL, 0.0010642, 1e-7);
    EXPECT_NEAR(design.AsL, 0.00049146, 1e-8);
    EXPECT_FALSE(design.largeValid);
    // Small trial: the far-side steel is negative, so the minimum; the cubic
    // changes sign between 0.47 and 0.48.
    EXPECT_NEAR(design.AsS, 0.00053614, 1e-8);
    EXPECT_NEAR(design.xS, 0.47, 1e-12);
    EXPECT_NEAR(design.sigmaS, -42128, 1);
    EXPECT_NEAR(design.AsPrimeS, 0.00010005, 1e-8);
    EXPECT_TRUE(design.smallValid);
    // Result.
    EXPECT_EQ(design.type, 1);
    EXPECT_NEAR(design.x, 0.47, 1e-12);
    EXPECT_DOUBLE_EQ(design.As, design.AsS);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeS);
    EXPECT_EQ(design.n, 2);
    EXPECT_EQ(design.nPrime, 1);
    EXPECT_FALSE(design.smallEccNotice);
}

TEST(RectEccDesign, SymmetricDefaults) {
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.Calculate();
    // x from the sum of forces 0.479 > ξb·h0 = 0.308: small eccentricity.
    EXPECT_NEAR(design.xi, 0.802, 1e-3);
    EXPECT_NEAR(design.x, 0.44109, 1e-5);
    EXPECT_NEAR(design.As, 0.00014349, 1e-8);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.type, 1);
    EXPECT_EQ(design.n, 1);
    EXPECT_EQ(design.nPrime, 1);
}

TEST(RectEccDesign, SymmetricLargeEccentricity) {
    // x = 0.181 above 2·a's: A's from the moment about the tension steel.
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.181159, 1e-6);
    EXPECT_NEAR(design.As, 0.00163078, 1e-8);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.n, 6);
    EXPECT_EQ(design.nPrime, 7);
}

TEST(RectEccDesign, SymmetricBelowTwiceAsPrimeTakesMomentsAboutTheCompressionSteel) {
    // N = 200, M = 300: x = 0.036 < 2·a's = 0.1.
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 200;
    design.M = 300;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.0362319, 1e-7);
    const double esPrime = design.eta * design.e0 - 0.3 + 0.05;
    EXPECT_DOUBLE_EQ(design.As, 200 * esPrime / (1000 * 280 * 0.5));
    EXPECT_NEAR(design.As, 0.00183961, 1e-8);
    // The moment about the tension steel at that x would give 0.00179406.
    EXPECT_GT(design.As, 0.0017941);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.n, 6);
    EXPECT_EQ(design.nPrime, 8);
}

TEST(RectEccDesign, AsymmetricLargeEccentricity) {
    // N = 1000, M = 400: the minimum A's leaves x = 0.266 below ξb·h0.
    CRectEccCompDesign design = Defaults();
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_TRUE(design.largeValid);
    EXPECT_FALSE(design.smallValid);
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.266243, 1e-6);
    EXPECT_NEAR(design.As, 0.00221350, 1e-8);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeMin);
    EXPECT_EQ(design.n, 8);
    EXPECT_EQ(design.nPrime, 3);
}

TEST(RectEccDesign, TeeSectionUsesTheFlangeForms) {
    // b'f = 1.5, h'f = 0.4: neither trial holds; the larger areas and the x
    // of the small trial.
    CRectEccCompDesign design = TeeDefaults();
    design.Calculate();
    EXPECT_NEAR(design.AsPrimeMin, 0.00151907, 1e-8);  // ρmin of b·(h − h'f) + b'f·h'f
    EXPECT_FALSE(design.largeValid);
    EXPECT_NEAR(design.AsL, -0.00370126, 1e-8);
    EXPECT_FALSE(design.smallValid);
    EXPECT_NEAR(design.xS, 0.22, 1e-12);
    EXPECT_EQ(design.type, 3);
    EXPECT_NEAR(design.x, 0.22, 1e-12);
    EXPECT_DOUBLE_EQ(design.As, design.AsS);
    EXPECT_DOUBLE_EQ(design.AsPrime, design.AsPrimeL);
    EXPECT_EQ(design.n, 5);
    EXPECT_EQ(design.nPrime, 6);

    // Large eccentricity: x = 0.064 stays in the flange.
    design.N = 1000;
    design.M = 400;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.0641475, 1e-7);
    EXPECT_NEAR(design.As, 0.00117090, 1e-8);
    EXPECT_EQ(design.n, 4);

    // A thin flange: the trial holds with the minimum A's and x above 2·a's;
    // the sum of forces needs no tension steel (−0.00025 m²), so the code's
    // minimum ρmin·b·h0 = 0.00223393·0.4·0.7 = 0.00062550 is shown.
    design.M = 800;
    design.N = 2645;
    design.h = 0.8;
    design.as = 0.1;
    design.hfPrime = 0.2;
    design.Calculate();
    EXPECT_TRUE(design.largeValid);
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.1080977, 1e-7);
    EXPECT_NEAR(design.As, 0.00062550, 1e-8);
    EXPECT_EQ(design.n, 2);
    EXPECT_EQ(design.message, "受拉钢筋按构造配筋");
    EXPECT_FALSE(design.messageIsWarning);
}

TEST(RectEccDesign, InputsThatAdmitNoDesignGiveAMessageAndNoResult) {
    struct Case {
        const char* name;
        std::function<void(CRectEccCompDesign&)> setup;
        const char* message;
    };
    const Case cases[] = {
        {"NoForce", [](CRectEccCompDesign& d) { d.N = 0; }, "组合轴力须大于0"},
        {"TensionForce", [](CRectEccCompDesign& d) { d.N = -500; }, "组合轴力须大于0"},
        {"NegativeMoment", [](CRectEccCompDesign& d) { d.M = -1; }, "组合弯矩不能为负"},
        {"NoHeight", [](CRectEccCompDesign& d) { d.h = 0; }, "截面尺寸须大于0"},
        {"NoFlange",
         [](CRectEccCompDesign& d) {
             d.shape = 2;
             d.hfPrime = 0;
         },
         "截面尺寸须大于0"},
        {"CompressionSteelBeyondTheSection", [](CRectEccCompDesign& d) { d.asPrime = 0.9; },
         "钢筋位置须满足 as + a's < h"},
        {"InfiniteHeight", [](CRectEccCompDesign& d) { d.h = INFINITY; }, "输入的数值无效"},
        {"NoDiameter", [](CRectEccCompDesign& d) { d.d = 0; }, "钢筋直径须大于0"},
        {"UnknownSafetyClass", [](CRectEccCompDesign& d) { d.gamma0 = 0; }, "安全等级无效"},
        {"NegativeGivenSteel",
         [](CRectEccCompDesign& d) {
             d.given = 1;
             d.AsPrime = -Bars(2, 18);
         },
         "受压钢筋根数不能为负"},
    };
    for (const Case& c : cases) {
        CRectEccCompDesign design = Defaults();
        c.setup(design);
        design.Calculate();
        EXPECT_FALSE(design.hasResult) << c.name;
        EXPECT_EQ(design.message, c.message) << c.name;
        EXPECT_TRUE(design.messageIsWarning) << c.name;
        EXPECT_EQ(design.n, std::nullopt) << c.name;
    }
}

TEST(RectEccDesign, SymmetricNoSteelNeededShowsTheMinimum) {
    // The concrete alone carries N = 1500 with M = 10 (the moment about the
    // tension steel gives −0.00159 m²): both sides take ρmin·b·h =
    // 0.0022339·0.24 = 0.00053614, "按构造配筋".
    CRectEccCompDesign design = Defaults();
    design.mode = 1;
    design.N = 1500;
    design.M = 10;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.As, 0.00053614, 1e-8);
    EXPECT_EQ(design.AsPrime, design.As);
    EXPECT_EQ(design.n, 2);
    EXPECT_EQ(design.nPrime, 3);
    EXPECT_EQ(design.message, "钢筋按构造配筋");
}

TEST(RectEccDesign, EtaIsOneAtSlendernessFive) {
    CRectEccCompDesign design = Defaults();
    design.l = 3.0;
    design.restraint = 3;  // l0 = l: l0/h = 5
    design.Calculate();
    EXPECT_EQ(design.eta, 1.0);
    design.l = 3.01;
    design.Calculate();
    EXPECT_GT(design.eta, 1.0);
    // A large eccentricity clamps ζ1; a slender member takes ζ2 below 1.
    design.M = 2000;
    design.l = 20;
    design.Calculate();
    EXPECT_EQ(design.zeta1, 1.0);
    EXPECT_NEAR(design.zeta2, 1.15 - 0.01 * 20 / 0.6, 1e-12);
}

TEST(RectEccDesign, UnknownConcreteKeepsTheBlockConstants) {
    CRectEccCompDesign design = Defaults();
    design.concreteName = "C60";
    design.Calculate();
    EXPECT_DOUBLE_EQ(design.beta, 0.78);
    EXPECT_DOUBLE_EQ(design.epsCu, 0.0032);
    EXPECT_DOUBLE_EQ(design.xib, 0.54);
    design.concreteName = "c30";
    design.Calculate();
    EXPECT_DOUBLE_EQ(design.beta, 0.78);
    EXPECT_DOUBLE_EQ(design.epsCu, 0.0032);
}

struct GivenCase {
    const char* name;
    double N, M;
    int bars;  // given compression bars of 18 mm
    bool notice;
    int type;
    double x, As, AsPrime;
    int n, nPrime;
};

class RectEccGiven : public ::testing::TestWithParam<GivenCase> {};

TEST_P(RectEccGiven, DesignsTheTensionSteelForTheGivenCompressionSteel) {
    const GivenCase& c = GetParam();
    CRectEccCompDesign design = Defaults();
    design.N = c.N;
    design.M = c.M;
    design.given = 1;
    design.AsPrime = Bars(c.bars, 18);
    design.nPrime = c.bars;
    design.Calculate();
    EXPECT_EQ(design.smallEccNotice, c.notice);
    EXPECT_EQ(design.type, c.type);
    EXPECT_NEAR(design.x, c.x, 1e-7);
    EXPECT_NEAR(design.As, c.As, 1e-8);
    EXPECT_NEAR(design.AsPrime, c.AsPrime, 1e-8);
    EXPECT_EQ(design.n, c.n);
    EXPECT_EQ(design.nPrime, c.nPrime);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectEccGiven,
    ::testing::Values(
        // η·e0 = 0.061 ≤ 0.3·h0: the small-eccentricity design replaces A's.
        GivenCase{"SmallEccentricity", 2645, 119, 3, true, 1, 0.47, 0.00053614, 0.00010005, 2, 1},
        // x = 0.226 from the given A's, above 2·a's.
        GivenCase{"SumOfForces", 1000, 400, 4, false, 2, 0.2260342, 0.00190255, Bars(4, 18), 7, 4},
        // Much A's: f'sd·A's·(h0 − a's) = 712.5 > γ0·N·e = 687.73, x below 0:
        // moments about A's, η·e0 = 0.4 + 0.55·9.8²/1400 = 0.43773,
        // As = 1000·(0.43773 − 0.3 + 0.05)/(280000·0.5) = 0.00134093.
        GivenCase{"CompressionSteelNotReached", 1000, 400, 20, false, 2, 0, 0.00134093,
                  Bars(20, 18), 5, 20},
        // One bar leaves x above ξb·h0: the asymmetric design, which is of
        // large eccentricity; A's = (γ0·N·e − fcd·b·x·(h0 − x/2))/(f'sd·(h0 − a's))
        // at x = 0.308 with η·e0 = 0.18333 + 0.55·9.8²/1400 = 0.22106,
        // e = 0.47106: (847.91 − 673.26)/140000 = 0.0012475; As from the
        // forces (1700.16 + 349.30 − 1800)/280000 = 0.00089093.
        GivenCase{"LimitExceeded", 1800, 330, 1, false, 2, 0.308, 0.00089093, 0.00124750, 3, 5},
        // No compression steel: the asymmetric design (x = 0.266, A's at its
        // minimum), not a small-eccentricity design with x = 0.18.
        GivenCase{"NoCompressionSteel", 1000, 400, 0, false, 2, 0.2662429, 0.0022135, 0.00053614, 8,
                  3}),
    [](const ::testing::TestParamInfo<GivenCase>& info) { return std::string(info.param.name); });

TEST(RectEccDesign, GivenSteelTooSmallForTheSectionSaysWhatIsNeeded) {
    // N = 3000, M = 1500 with 5 bars: x from that A's would pass h0 (the root
    // of (E4) has no real value). The design with A's unknown, at x = ξb·h0:
    // η·e0 = 0.5 + 0.55·9.8²/1400 = 0.53773, e = 0.78773,
    // A's = (3000·0.78773 − 13800·0.4·0.308·0.396)/(280000·0.5) = 0.0120710,
    // As = (13800·0.4·0.308 + 280000·0.012071 − 3000)/280000 = 0.0074287.
    CRectEccCompDesign design = Defaults();
    design.N = 3000;
    design.M = 1500;
    design.given = 1;
    design.AsPrime = Bars(5, 18);
    design.nPrime = 5;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.308, 1e-12);
    EXPECT_NEAR(design.AsPrime, 0.0120710, 1e-7);
    EXPECT_NEAR(design.As, 0.0074287, 1e-7);
    EXPECT_EQ(design.nPrime, 48);
    EXPECT_EQ(design.message, "受压钢筋不足，需要A's=0.01207 m²");
    EXPECT_TRUE(design.messageIsWarning);
    // 60 bars (0.0152681) are more than needed: x = 0.55 − √(0.3025 −
    // 2·(2363.19 − 2137.54)/5520) = 0.080 < 2·a's, moments about A's:
    // As = 3000·(0.53773 − 0.25)/(280000·0.5) = 0.0061656.
    design.AsPrime = Bars(60, 18);
    design.nPrime = 60;
    design.Calculate();
    EXPECT_EQ(design.type, 2);
    EXPECT_NEAR(design.x, 0.080167, 1e-6);
    EXPECT_NEAR(design.As, 0.0061656, 1e-7);
    EXPECT_EQ(design.nPrime, 60);
    EXPECT_TRUE(design.message.empty());
}

TEST(RectEccDesign, GivenSteelThresholdOfTheEccentricityTypedExactly) {
    // l0/h = 3/0.6 = 5 (η = 1) and M/N = 165/1000 = 0.3·h0 = 0.3·0.55, both
    // on their limits: the small-eccentricity notice.
    CRectEccCompDesign design = Defaults();
    design.l = 3;
    design.restraint = 3;
    design.N = 1000;
    design.M = 165;
    design.given = 1;
    design.AsPrime = Bars(4, 18);
    design.Calculate();
    EXPECT_EQ(design.eta, 1.0);
    EXPECT_TRUE(design.smallEccNotice);
    EXPECT_EQ(design.type, 1);
    design.M = 166;
    design.AsPrime = Bars(4, 18);
    design.Calculate();
    EXPECT_FALSE(design.smallEccNotice);
}

TEST(RectEccDesign, EtaThresholdTypedAsAUserTypesIt) {
    // l0/h = 2.35/0.47 is 5.000000000000001 in binary; on the limit η = 1, so
    // the design equals that of a shorter member (l = 2.0, l0/h < 5).
    CRectEccCompDesign onLimit = Defaults();
    onLimit.restraint = 3;
    onLimit.l = 2.35;
    onLimit.h = 0.47;
    onLimit.hfPrime = 0.47;
    onLimit.M = 300;
    onLimit.Calculate();
    CRectEccCompDesign shorter = onLimit;
    shorter.l = 2.0;
    shorter.Calculate();
    EXPECT_EQ(onLimit.eta, 1.0);
    EXPECT_DOUBLE_EQ(onLimit.AsPrime, shorter.AsPrime);
    EXPECT_NEAR(onLimit.AsPrime, 0.00319, 5e-6);  // 0.00365 with η = 1.0016
    EXPECT_DOUBLE_EQ(onLimit.As, shorter.As);
}

TEST(RectEccDesign, EveryTypedInputGivesAFiniteResultOrAMessage) {
    // The ends of the plausible ranges of every input the dialog offers.
    int cases = 0;
    for (double N : {1.0, 500.0, 5000.0, 20000.0}) {
        for (double M : {0.0, 50.0, 1500.0, 5000.0}) {
            for (int bars : {-1, 0, 1, 5, 60, 300}) {  // −1: A's designed
                for (int mode : {1, 2}) {
                    for (int shape : {1, 2}) {
                        for (int restraint : {1, 4}) {
                            for (const char* concrete : {"C15", "C50", "C80"}) {
                                CRectEccCompDesign design = Defaults();
                                design.N = N;
                                design.M = M;
                                design.mode = shape == 2 ? 2 : mode;
                                design.shape = shape;
                                if (shape == 2) {
                                    design.bfPrime = 1.5;
                                    design.hfPrime = 0.2;
                                }
                                design.restraint = restraint;
                                design.l = 20;
                                design.concreteName = concrete;
                                if (bars >= 0) {
                                    design.given = 1;
                                    design.AsPrime = Bars(bars, 18);
                                    design.nPrime = bars;
                                }
                                design.Calculate();
                                ++cases;
                                SCOPED_TRACE(testing::Message()
                                             << N << " " << M << " " << bars << " " << mode << " "
                                             << shape << " " << restraint << " " << concrete);
                                ASSERT_TRUE(design.hasResult);
                                EXPECT_TRUE(std::isfinite(design.x) && design.x >= 0);
                                EXPECT_TRUE(std::isfinite(design.As) && design.As > 0);
                                EXPECT_TRUE(std::isfinite(design.AsPrime) && design.AsPrime >= 0);
                                ASSERT_TRUE(design.n.has_value());
                                ASSERT_TRUE(design.nPrime.has_value());
                                EXPECT_GE(*design.n, 0);
                                EXPECT_GE(*design.nPrime, 0);
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(cases, 4 * 4 * 6 * 2 * 2 * 2 * 3);
}

struct CubicCase {
    const char* name;
    double a3, a2, a1, a0, X;
    double expected;
};

class RectEccCubic : public ::testing::TestWithParam<CubicCase> {};

TEST_P(RectEccCubic, ScansInSteps) {
    const CubicCase& c = GetParam();
    EXPECT_NEAR(CRectEccCompDesign::SolveCubic(c.a3, c.a2, c.a1, c.a0, c.X), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectEccCubic,
    ::testing::Values(
        // (x − 0.005): change within the first step.
        CubicCase{"FirstStep", 0, 0, 1, -0.005, 1.0, 0.01},
        CubicCase{"NoChange", 0, 0, 1, 1, 1.0, 0},
        // (x − 0.105)(x − 0.305)(x − 0.505): the last change wins.
        CubicCase{"LastOfSeveral", 1, -0.915, 0.239075, -0.016172625, 1.0, 0.5},
        CubicCase{"TwoChangesTakeTheSecond", 0, 1, -0.41, 0.032025, 1.0, 0.3},
        // f exactly 0 at x = 0.01 is no sign change, nor is the step after it.
        CubicCase{"ExactZeroAtAGridPoint", 0, 0, 1, -0.01, 1.0, 0},
        CubicCase{"NonPositiveLimit", 0, 0, 1, -0.005, 0, 0},
        // A root past the limit is not seen.
        CubicCase{"BeyondTheLimit", 0, 0, 1, -0.505, 0.5, 0},
        CubicCase{"NotANumber", 0, 0, std::nan(""), 0, 1.0, 0},
        CubicCase{"HugeLimitEnds", 0, 0, 1, -0.505, 1e300, 0.5}),
    [](const ::testing::TestParamInfo<CubicCase>& info) { return std::string(info.param.name); });

// The scan in steps of 0.01 that the root search replaces: the lower end of
// the step of the last strict sign change.
double ScanCubic(double a3, double a2, double a1, double a0, double X) {
    double xc = 0, previous = a0, root = 0;
    for (long step = 0; step < 1000000; ++step) {
        xc += 0.01;
        const double f = ((a3 * xc + a2) * xc + a1) * xc + a0;
        if (!(xc < X)) break;
        if (previous * f < 0) root = xc;
        previous = f;
    }
    return root > 0.01 ? root - 0.01 : root;
}

TEST(RectEccCubic, SameRootsAsTheScan) {
    // Cubics with roots spread over (0, 2) and a few outside, as the small
    // eccentricity produces them.
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> root(-0.5, 2.5);
    std::uniform_real_distribution<double> scale(0.1, 5000);
    for (int i = 0; i < 3000; ++i) {
        const double r1 = root(random), r2 = root(random), r3 = root(random), k = scale(random);
        const double a3 = k, a2 = -k * (r1 + r2 + r3), a1 = k * (r1 * r2 + r1 * r3 + r2 * r3),
                     a0 = -k * r1 * r2 * r3;
        EXPECT_NEAR(CRectEccCompDesign::SolveCubic(a3, a2, a1, a0, 2.0),
                    ScanCubic(a3, a2, a1, a0, 2.0), 1e-9)
            << r1 << " " << r2 << " " << r3;
    }
}

TEST(RectEccDesign, HugeSectionEndsAtOnce) {
    // h = 1e6 m: the small-eccentricity cubic has its root far below 2·h; no
    // scan over the height (this took 1 000 000 steps).
    CRectEccCompDesign design = Defaults();
    design.h = 1e6;
    design.hfPrime = 1e6;
    design.Calculate();
    EXPECT_TRUE(design.hasResult);
    EXPECT_TRUE(std::isfinite(design.x));
    EXPECT_TRUE(std::isfinite(design.As));
}

TEST(RectEccDesign, CentroidDistanceOfTheCrackCheck) {
    CRectEccCompDesign design = Defaults();
    EXPECT_DOUBLE_EQ(design.CentroidToTensionSteel(), 0.25);
    design = TeeDefaults();
    // Centroid 0.23529 below the compression edge: ys = 0.55 − 0.23529.
    EXPECT_NEAR(design.CentroidToTensionSteel(), 0.3147059, 1e-7);
    design.bfPrime = design.b;  // no overhang: the rectangle again
    EXPECT_NEAR(design.CentroidToTensionSteel(), 0.25, 1e-15);
}

}  // namespace
